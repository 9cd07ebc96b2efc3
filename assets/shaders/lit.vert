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
}
