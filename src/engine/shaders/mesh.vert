#version 440

layout(location = 0) in vec4 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec2 overlayUv;
layout(location = 3) in vec4 colour;

layout(location = 0) out vec4 coordinates;
layout(location = 1) out vec4 tint;

layout(std140, binding = 0) uniform View {
    mat4 matrix;
    float opacity;
} view;

out gl_PerVertex { vec4 gl_Position; };

void main()
{
    coordinates = vec4(uv, overlayUv);
    tint = vec4(colour.rgb * colour.a, colour.a) * view.opacity;
    gl_Position = view.matrix * position;
}
