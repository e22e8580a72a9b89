// The top of a body of water: a strip, one cell high, whose upper edge swells and carries two
// ripples. A ripple's spread time runs from 0 to 10, when it is gone.
uniform vec4 _Light = vec4(1.0);
uniform float _Phase;
uniform vec4 _CatPosition_1;
uniform vec4 _CatPosition_2;
uniform float _CatRippleMaxHeight_1;
uniform float _CatRippleMaxHeight_2;
uniform float _CatRippleSpreadTime_1 = 10.0;
uniform float _CatRippleSpreadTime_2 = 10.0;
VARYING float below;  // how far under the surface
VARYING float foam;   // how thick its bright edge is
VARYING float band;   // how deep the pale water under that goes

#pragma vertex
// A hollow where the cat went in, and crests that run off to both sides.
float Ripple(float x, vec4 centre, float height, float spread) {
    float behind = 0.5 + spread * 0.6 - abs(x - centre.x);
    float strength = smoothstep(-0.9, 0.4, behind) * exp(-max(behind, 0.0) * 0.45);
    float life = smoothstep(0.0, 0.5, spread) * (1.0 - smoothstep(0.0, 10.0, spread));
    return height * strength * life * cos(behind * 3.6);
}

vec3 Place() {
    vec3 at = (objectToWorld * vec4(vertexPosition, 1.0)).xyz;
    float swell = 0.035 * sin(at.x * 1.5 + time * 1.6 + _Phase) +
                  0.02 * sin(at.x * 2.9 - time * 1.1 + _Phase);
    float ripple = Ripple(at.x, _CatPosition_1, _CatRippleMaxHeight_1, _CatRippleSpreadTime_1) +
                   Ripple(at.x, _CatPosition_2, _CatRippleMaxHeight_2, _CatRippleSpreadTime_2);
    below = (swell + ripple - vertexPosition.y) * (1.0 - vertexUv.y);
    foam = 0.085 + abs(ripple) * 0.3;
    band = 0.36 + 0.07 * sin(at.x * 1.1 - time * 0.9);
    return at + vec3(0.0, (swell + ripple) * vertexUv.y, 0.0);
}

#pragma fragment
vec4 Shade() {
    vec3 past = clamp((below - vec3(0.0, foam, band)) * 36.0, 0.0, 1.0);
    return mix(tint, Premultiplied(_Light), max(1.0 - past.y, 0.22 * (1.0 - past.z))) * past.x;
}
