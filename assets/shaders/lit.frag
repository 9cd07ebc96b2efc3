#version 300 es
precision highp float;
precision highp sampler2DShadow;

#ifndef VERTEX_RIM_FOG
in vec3 v_Normal;
#endif
in vec2 v_Uv;

uniform sampler2D u_Texture;
uniform vec3 u_AmbientSky;
uniform vec3 u_CameraPosition;
uniform vec3 u_FogColor;
uniform vec2 u_FogRange;

out vec4 o_Color;

#if defined(LOW_QUALITY) && defined(VERTEX_RIM_FOG)
in vec4 v_Lit;
in vec3 v_Add;

// The rim and the fog came from the corners (lit.vert): the pixel is the texture, a product and a sum.
void main()
{
    vec4 base = v_Lit;
#ifndef UNTEXTURED
    base *= texture(u_Texture, v_Uv);
#endif
    if (base.a < 0.01)
        discard;
    o_Color = vec4(base.rgb + v_Add, base.a);
}
#elif defined(LOW_QUALITY)
in vec4 v_Lit;
in vec4 v_SpecularRim;
in vec3 v_ToCamera;

// The low level's shadows are flattened onto the ground in a pass of their own (planar_shadow.*):
// nothing here reads a shadow map, and the light falls in full. The untextured program (UNTEXTURED)
// reads no texture at all: a software rasteriser would fetch one even behind a uniform condition.
void main()
{
    vec4 base = v_Lit;
#ifndef UNTEXTURED
    base *= texture(u_Texture, v_Uv);
#endif
    if (base.a < 0.01)
        discard;

    float squared = dot(v_ToCamera, v_ToCamera);
    float inverseDistance = inversesqrt(squared);
    float edge = 1.0 - max(dot(v_Normal, v_ToCamera) * inverseDistance, 0.0);
    vec3 color = base.rgb + v_SpecularRim.rgb + u_AmbientSky * (edge * edge * edge * v_SpecularRim.w);

    float distance = squared * inverseDistance;
    float fog = clamp((distance - u_FogRange.x) / max(u_FogRange.y - u_FogRange.x, 1.0), 0.0, 1.0);
    o_Color = vec4(mix(color, u_FogColor, fog * fog), base.a);
}
#else
in vec3 v_WorldPosition;
in vec4 v_Color;
in vec4 v_Params;
in vec4 v_ShadowPosition;

uniform bool u_HasTexture;
uniform sampler2DShadow u_ShadowMap;
uniform bool u_HasShadows;
uniform float u_ShadowTexel;
uniform float u_ShadowStrength;
uniform vec3 u_LightDirection; // towards the light
uniform vec3 u_LightColor;
uniform vec3 u_AmbientGround;

float Shadow(vec3 _Normal)
{
#ifdef PLANAR_SHADOWS
    // Shadows are flattened onto the ground instead (planar_shadow.*). Left to the uniform below, a
    // software rasteriser would still take the nine taps for every pixel.
    return 1.0;
#endif
    if (!u_HasShadows)
        return 1.0;
    vec3 p = v_ShadowPosition.xyz / v_ShadowPosition.w * 0.5 + 0.5;
    if (p.x <= 0.0 || p.x >= 1.0 || p.y <= 0.0 || p.y >= 1.0 || p.z >= 1.0)
        return 1.0;
    float slope = 1.0 - clamp(dot(_Normal, u_LightDirection), 0.0, 1.0);
    p.z -= 0.0008 + 0.0025 * slope;
    float lit = 0.0;
    // 3 x 3 taps of the hardware's 2 x 2 comparison filter: a soft edge for the price of nine reads.
    for (int y = -1; y <= 1; ++y)
        for (int x = -1; x <= 1; ++x)
            lit += texture(u_ShadowMap, vec3(p.xy + vec2(x, y) * u_ShadowTexel * 1.25, p.z));
    lit /= 9.0;
    return mix(1.0 - u_ShadowStrength, 1.0, lit);
}

void main()
{
    vec4 base = v_Color;
    if (u_HasTexture)
        base *= texture(u_Texture, v_Uv);
    if (base.a < 0.01)
        discard;

    vec3 color;
    if (v_Params.y > 0.5)
    {
        color = base.rgb;
    }
    else
    {
        vec3 n = normalize(v_Normal);
        if (!gl_FrontFacing)
            n = -n;
        vec3 toCamera = normalize(u_CameraPosition - v_WorldPosition);
        float diffuse = max(dot(n, u_LightDirection), 0.0);
        float shadow = Shadow(n);
        vec3 ambient = mix(u_AmbientGround, u_AmbientSky, n.y * 0.5 + 0.5);
        float gloss = v_Params.x;
        float specular = 0.0;
        if (gloss > 0.0)
        {
            vec3 halfway = normalize(u_LightDirection + toCamera);
            specular = pow(max(dot(n, halfway), 0.0), 8.0 + gloss * 120.0) * (0.15 + gloss * 0.6);
        }
        // A cool rim from the floodlit sky keeps dark jerseys readable against the grass.
        float rim = pow(1.0 - max(dot(n, toCamera), 0.0), 3.0) * 0.18;
        color = base.rgb * (ambient + u_LightColor * diffuse * shadow) + u_LightColor * specular * shadow + u_AmbientSky * rim;
    }

    float distance = length(u_CameraPosition - v_WorldPosition);
    float fog = clamp((distance - u_FogRange.x) / max(u_FogRange.y - u_FogRange.x, 1.0), 0.0, 1.0);
    o_Color = vec4(mix(color, u_FogColor, fog * fog), base.a);
}
#endif
