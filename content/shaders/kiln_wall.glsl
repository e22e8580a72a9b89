// A brick wall, blue with cold. Warmth spreads over it from its origin.
#pragma repeat
uniform float _GradientDissolve = 0.0;  // -1 all cold, 1 warm as far as the eye sees
VARYING vec2 place;

#pragma vertex
vec3 Place() {
    place = vertexPosition.xy;
    return (objectToWorld * vec4(vertexPosition, 1.0)).xyz;
}

#pragma fragment
vec4 Shade() {
    float warmth = clamp(1.0 + _GradientDissolve - length(place) / 9.0, 0.0, 1.0);
    vec3 light = mix(vec3(0.2, 0.22, 0.37), vec3(0.58, 0.33, 0.24), warmth);
    return vec4(Picture(place / vec2(6.0, 3.0)).rgb * light, 1.0);
}
