#version 300 es
// One triangle covering the screen; the fragment shader works out the direction it looks along.
out vec2 v_Ndc;
void main()
{
    vec2 corner = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
    v_Ndc = corner * 2.0 - 1.0;
    gl_Position = vec4(v_Ndc, 1.0, 1.0);
}
