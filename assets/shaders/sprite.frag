#version 300 es
precision mediump float;

in vec2 v_Uv;
in vec4 v_Color;
in vec3 v_WorldPosition;

uniform sampler2D u_Texture;

out vec4 o_Color;

void main()
{
    vec4 color = v_Color * texture(u_Texture, v_Uv);
    if (color.a < 0.003)
        discard;
    o_Color = color;
}
