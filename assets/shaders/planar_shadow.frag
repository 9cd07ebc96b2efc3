#version 300 es
precision highp float;

// Blended as colour + frame * u_Keep (u_Keep is the blend colour): the lit ground times u_Keep is the
// ground's light without the key light's shadowed share. The rim and the fog do not darken in
// shadow, so what u_Keep takes from them is given back here.
in vec3 v_WorldPosition;

uniform vec3 u_Keep;
uniform vec3 u_AmbientSky;
uniform vec3 u_CameraPosition;
uniform vec3 u_FogColor;
uniform vec2 u_FogRange;

out vec4 o_Color;

void main()
{
    vec3 toCamera = normalize(u_CameraPosition - v_WorldPosition);
    float edge = 1.0 - max(toCamera.y, 0.0);
    vec3 rim = u_AmbientSky * (edge * edge * edge * 0.18);
    float distance = length(u_CameraPosition - v_WorldPosition);
    float fog = clamp((distance - u_FogRange.x) / max(u_FogRange.y - u_FogRange.x, 1.0), 0.0, 1.0);
    fog *= fog;
    o_Color = vec4((vec3(1.0) - u_Keep) * (rim * (1.0 - fog) + u_FogColor * fog), 1.0);
}
