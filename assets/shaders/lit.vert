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

out vec3 v_WorldPosition;
out vec3 v_Normal;
out vec2 v_Uv;
out vec4 v_Color;
out vec4 v_Params;
out vec4 v_ShadowPosition;

#ifdef LOW_QUALITY
// The low quality level lights each vertex and leaves the pixels only the texture, the shadow tap,
// the rim and the fog: a software rasteriser pays per pixel for every line of the fragment shader.
uniform vec3 u_LightDirection; // towards the light
uniform vec3 u_LightColor;
uniform vec3 u_AmbientSky;
uniform vec3 u_AmbientGround;
uniform vec3 u_CameraPosition;
out vec3 v_Ambient;
out vec3 v_Direct;   // the key light's diffuse share, scaled by the shadow per pixel
out vec3 v_Specular; // its highlight, also in shadow where the shadow falls
#endif

void main()
{
    mat4 model = mat4(a_Model0, a_Model1, a_Model2, a_Model3);
    vec4 world = model * vec4(a_Position, 1.0);
    // Inverse transpose: boxes stretched into limbs keep their normals square to their faces.
    mat3 normalMatrix = transpose(inverse(mat3(model)));
    v_WorldPosition = world.xyz;
    v_Normal = normalize(normalMatrix * a_Normal);
    v_Uv = a_Uv;
    v_Color = a_Color * vec4(a_Tint, 1.0);
    v_Params = a_Params;
    v_ShadowPosition = u_LightViewProjection * world;
    gl_Position = u_ViewProjection * world;
#ifdef LOW_QUALITY
    vec3 n = v_Normal;
    float facing = dot(n, u_LightDirection);
    v_Ambient = mix(u_AmbientGround, u_AmbientSky, n.y * 0.5 + 0.5);
    v_Direct = u_LightColor * max(facing, 0.0);
    float gloss = a_Params.x;
    v_Specular = vec3(0.0);
    if (gloss > 0.0)
    {
        vec3 halfway = normalize(u_LightDirection + normalize(u_CameraPosition - world.xyz));
        v_Specular = u_LightColor * (pow(max(dot(n, halfway), 0.0), 8.0 + gloss * 120.0) * (0.15 + gloss * 0.6));
    }
    // The depth bias of the shadow lookup, steeper where the light grazes the surface; the light's
    // projection is orthographic (w = 1), so depth in [0, 1] moves twice as far in clip space.
    float slope = 1.0 - clamp(facing, 0.0, 1.0);
    v_ShadowPosition.z -= 2.0 * (0.0008 + 0.0025 * slope) * v_ShadowPosition.w;
#endif
}
