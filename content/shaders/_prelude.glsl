// Comes before every shader, in both stages.
precision highp float;

uniform float time;       // game seconds
uniform vec2 targetSize;  // pixels
uniform sampler2D mainTexture;

#ifdef VERTEX
#define VARYING out
#else
#define VARYING in
#endif

VARYING vec2 uv;
VARYING vec4 tint;   // the vertex colour, premultiplied
VARYING vec3 world;

vec4 Premultiplied(vec4 color) {
    color = clamp(color, 0.0, 1.0);
    return vec4(color.rgb * color.a, color.a);
}

float Luminance(vec3 color) {
    return dot(color, vec3(0.3, 0.59, 0.11));
}

// A tone curve: where it starts and one over its length, and its coefficients, the highest first.
vec3 Remap(vec3 color, vec2 range, vec4 cubic) {
    vec3 t = clamp((color - range.x) * range.y, 0.0, 1.0);
    return ((cubic.x * t + cubic.y) * t + cubic.z) * t + cubic.w;
}

#ifdef VERTEX

uniform mat4 projection;
uniform mat4 objectToWorld;
uniform vec4 textureTransform;

layout(location = 0) in vec3 vertexPosition;
layout(location = 1) in vec2 vertexUv;
layout(location = 2) in vec4 vertexColor;

#ifdef PLACED
vec3 Place();
#else
vec3 Place() { return vertexPosition; }
#endif

// A shader's flat section works out in each vertex what the properties alone decide, and hands it
// on in `tint` or in flat varyings, which costs less than in every pixel. It places nothing, so
// objects that share a material still share a draw.
#ifdef FLAT
void Flat();
#else
void Flat() {}
#endif

void main() {
    uv = vertexUv * textureTransform.xy + textureTransform.zw;
    tint = Premultiplied(vertexColor);
    Flat();
    world = Place();
    gl_Position = projection * vec4(world, 1.0);
}

#else

out vec4 fragment;

// The bias keeps the pictures that have mipmaps crisp.
vec4 Picture(vec2 at) { return texture(mainTexture, at, -0.6); }

// In an image effect: the camera's picture at this very pixel.
vec4 Source() { return texelFetch(mainTexture, ivec2(gl_FragCoord.xy), 0); }

vec4 Shade();

void main() { fragment = Shade(); }

#endif
