#version 300 es
// Particles and trails: camera-facing quads and ribbons built on the CPU in world space.
layout(location = 0) in vec3 a_Position;
layout(location = 1) in vec2 a_Uv;
layout(location = 2) in vec4 a_Color;

uniform mat4 u_ViewProjection;

out vec2 v_Uv;
out vec4 v_Color;
out vec3 v_WorldPosition;

void main()
{
    v_Uv = a_Uv;
    v_Color = a_Color;
    v_WorldPosition = a_Position;
    gl_Position = u_ViewProjection * vec4(a_Position, 1.0);
}
