#version 300 es
// Instanced lit geometry: one draw per (mesh, texture, blend mode), placement and colour per instance.
layout(location = 0) in vec3 a_Position;
layout(location = 1) in vec3 a_Normal;
layout(location = 2) in vec2 a_Uv;
layout(location = 3) in vec3 a_Tint;
layout(location = 4) in vec4 a_Model0;
layout(location = 5) in vec4 a_Model1;
layout(location = 6) in vec4 a_Model2;
layout(location = 7) in vec4 a_Model3;
layout(location = 8) in vec4 a_Color;
layout(location = 9) in vec4 a_Params; // x glossiness, y unlit

uniform mat4 u_ViewProjection;
uniform mat4 u_LightViewProjection;

#ifndef VERTEX_RIM_FOG
out vec3 v_Normal;
#endif
out vec2 v_Uv;
#ifndef LOW_QUALITY
out vec3 v_WorldPosition;
out vec4 v_Color;
out vec4 v_Params;
out vec4 v_ShadowPosition;
#endif

#ifdef LOW_QUALITY
// The low quality level lights each vertex and leaves the pixels only the texture, the rim and the
// fog: a software rasteriser pays per pixel for every line of the fragment shader, and for every
// value it interpolates. The colour arrives already lit, the unlit case folded into what is passed.
uniform vec3 u_LightDirection; // towards the light
uniform vec3 u_LightColor;
uniform vec3 u_AmbientSky;
uniform vec3 u_AmbientGround;
uniform vec3 u_CameraPosition;
#ifdef VERTEX_RIM_FOG
// Finely divided meshes (the renderer's choice) take the rim and the fog at their corners as well,
// folded so that the pixel is one product and one sum: mix(lit * texture + add, fog colour, f) is
// lit * (1 - f) * texture + (add * (1 - f) + fog colour * f). Across a small triangle both vary too
// little for the straight line between corners to show; the pixel pays for seven values fewer.
uniform vec3 u_FogColor;
uniform vec2 u_FogRange;
out vec4 v_Lit;          // the lit colour, times what the fog leaves of it; alpha
out vec3 v_Add;          // the highlight and the rim, times what the fog leaves, plus the fog
#else
out vec4 v_Lit;          // the colour times its ambient and diffuse light (unlit: the colour), alpha
out vec4 v_SpecularRim;  // the highlight, and the rim's weight (none when unlit)
out vec3 v_ToCamera;     // not normalised: it interpolates exactly, and its length is the distance
#endif
#endif

void main()
{
    mat4 model = mat4(a_Model0, a_Model1, a_Model2, a_Model3);
    vec4 world = model * vec4(a_Position, 1.0);
    // The inverse transpose keeps normals square to the faces of boxes stretched into limbs. It is
    // the cofactor matrix over the determinant; the normal is normalised, so only the determinant's
    // sign is needed (a mirroring placement turns it).
    mat3 linear = mat3(model);
    mat3 cofactor = mat3(cross(linear[1], linear[2]), cross(linear[2], linear[0]), cross(linear[0], linear[1]));
    float handedness = dot(linear[0], cofactor[0]) < 0.0 ? -1.0 : 1.0;
    vec3 normal = normalize(cofactor * a_Normal) * handedness;
#ifndef VERTEX_RIM_FOG
    v_Normal = normal;
#endif
    v_Uv = a_Uv;
    gl_Position = u_ViewProjection * world;
#ifdef LOW_QUALITY
    vec4 color = a_Color * vec4(a_Tint, 1.0);
    vec3 n = normal;
    float facing = dot(n, u_LightDirection);
    vec3 light = mix(u_AmbientGround, u_AmbientSky, n.y * 0.5 + 0.5) + u_LightColor * max(facing, 0.0);
    float gloss = a_Params.x;
    vec3 specular = vec3(0.0);
    if (gloss > 0.0)
    {
        vec3 halfway = normalize(u_LightDirection + normalize(u_CameraPosition - world.xyz));
        specular = u_LightColor * (pow(max(dot(n, halfway), 0.0), 8.0 + gloss * 120.0) * (0.15 + gloss * 0.6));
    }
    bool unlit = a_Params.y > 0.5;
#ifdef VERTEX_RIM_FOG
    // The same terms as lit.frag's low program, at the corners.
    vec3 toCamera = u_CameraPosition - world.xyz;
    float distance = length(toCamera);
    float edge = 1.0 - max(dot(n, toCamera) / max(distance, 1e-6), 0.0);
    vec3 add = unlit ? vec3(0.0) : specular + u_AmbientSky * (edge * edge * edge * 0.18);
    float fog = clamp((distance - u_FogRange.x) / max(u_FogRange.y - u_FogRange.x, 1.0), 0.0, 1.0);
    fog *= fog;
    v_Lit = vec4((unlit ? color.rgb : color.rgb * light) * (1.0 - fog), color.a);
    v_Add = add * (1.0 - fog) + u_FogColor * fog;
#else
    v_Lit = vec4(unlit ? color.rgb : color.rgb * light, color.a);
    v_SpecularRim = unlit ? vec4(0.0) : vec4(specular, 0.18);
    v_ToCamera = u_CameraPosition - world.xyz;
#endif
#else
    v_WorldPosition = world.xyz;
    v_Color = a_Color * vec4(a_Tint, 1.0);
    v_Params = a_Params;
    v_ShadowPosition = u_LightViewProjection * world;
#endif
}
