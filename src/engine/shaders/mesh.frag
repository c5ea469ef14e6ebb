#version 440

layout(location = 0) in vec4 coordinates;
layout(location = 1) in vec4 tint;

layout(location = 0) out vec4 pixel;

layout(binding = 1) uniform sampler2D base;
layout(binding = 2) uniform sampler2D overlay;

// Leaning towards the larger mipmap keeps small figures crisp.
const float sharpen = -0.7;

void main()
{
    pixel = tint * texture(base, coordinates.xy, sharpen) * texture(overlay, coordinates.zw);
}
