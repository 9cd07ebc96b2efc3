#version 300 es
// The low quality level's shadows: each caster flattened along the light onto the ground, drawn in the
// same pass as the scene (a software rasteriser would otherwise draw a shadow map as a pass of its own
// and wait for it every frame). Only the ground receives them.
layout(location = 0) in vec3 a_Position;
layout(location = 4) in vec4 a_Model0;
layout(location = 5) in vec4 a_Model1;
layout(location = 6) in vec4 a_Model2;
layout(location = 7) in vec4 a_Model3;

uniform mat4 u_ViewProjection;
uniform vec3 u_LightForward; // from the light, downwards
uniform float u_GroundHeight;

out vec3 v_WorldPosition;

void main()
{
    mat4 model = mat4(a_Model0, a_Model1, a_Model2, a_Model3);
    vec3 world = (model * vec4(a_Position, 1.0)).xyz;
    // Points under the ground stay where they meet it.
    float height = max(world.y - u_GroundHeight, 0.0);
    world -= u_LightForward * (height / u_LightForward.y);
    world.y = u_GroundHeight;
    v_WorldPosition = world;
    gl_Position = u_ViewProjection * vec4(world, 1.0);
}
