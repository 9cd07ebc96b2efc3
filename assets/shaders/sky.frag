#version 300 es
precision highp float;

in vec2 v_Ndc;

uniform mat4 u_InverseViewProjection;
uniform vec3 u_CameraPosition;
uniform vec3 u_SkyTop;
uniform vec3 u_SkyHorizon;
uniform vec3 u_FogColor;

out vec4 o_Color;

#ifdef LOW_QUALITY
in vec3 v_Color;

void main() { o_Color = vec4(v_Color, 1.0); }
#else
void main()
{
    vec4 far = u_InverseViewProjection * vec4(v_Ndc, 1.0, 1.0);
    vec3 direction = normalize(far.xyz / far.w - u_CameraPosition);
    float up = direction.y;
    vec3 color = up > 0.0 ? mix(u_SkyHorizon, u_SkyTop, pow(up, 0.45)) : mix(u_SkyHorizon, u_FogColor * 0.6, clamp(-up * 4.0, 0.0, 1.0));
    // The glow of the floodlights hangs in the haze just above the stands.
    color += vec3(0.10, 0.10, 0.08) * exp(-abs(up - 0.04) * 18.0);
    o_Color = vec4(color, 1.0);
}
#endif
