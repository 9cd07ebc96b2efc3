#version 300 es
// One triangle covering the screen; the fragment shader works out the direction it looks along.
// The low quality level draws a grid over the screen instead and colours its corners: the sky
// changes slowly enough across the screen to be blended between them, and the pixels only copy.
out vec2 v_Ndc;

#ifdef LOW_QUALITY
uniform mat4 u_InverseViewProjection;
uniform vec3 u_CameraPosition;
uniform vec3 u_SkyTop;
uniform vec3 u_SkyHorizon;
uniform vec3 u_FogColor;
out vec3 v_Color;

// Keep in step with the grid's vertex count in the renderer (columns * rows * 6).
const int c_Columns = 6;
const int c_Rows = 40;
const ivec2 c_Corners[6] = ivec2[6](ivec2(0, 0), ivec2(1, 0), ivec2(1, 1), ivec2(0, 0), ivec2(1, 1), ivec2(0, 1));

// The same sky as sky.frag's, at one point of the screen.
vec3 Sky(vec2 _Ndc)
{
    vec4 far = u_InverseViewProjection * vec4(_Ndc, 1.0, 1.0);
    vec3 direction = normalize(far.xyz / far.w - u_CameraPosition);
    float up = direction.y;
    vec3 color = up > 0.0 ? mix(u_SkyHorizon, u_SkyTop, pow(up, 0.45)) : mix(u_SkyHorizon, u_FogColor * 0.6, clamp(-up * 4.0, 0.0, 1.0));
    return color + vec3(0.10, 0.10, 0.08) * exp(-abs(up - 0.04) * 18.0);
}

void main()
{
    int cell = gl_VertexID / 6;
    ivec2 corner = ivec2(cell % c_Columns, cell / c_Columns) + c_Corners[gl_VertexID % 6];
    v_Ndc = vec2(corner) / vec2(c_Columns, c_Rows) * 2.0 - 1.0;
    v_Color = Sky(v_Ndc);
    gl_Position = vec4(v_Ndc, 1.0, 1.0);
}
#else
void main()
{
    vec2 corner = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
    v_Ndc = corner * 2.0 - 1.0;
    gl_Position = vec4(v_Ndc, 1.0, 1.0);
}
#endif
