// A bell-shaped blur along one direction.
#pragma opaque
uniform vec2 _Step;

#pragma fragment
vec4 Pair(float steps) {
    return texture(mainTexture, uv + _Step * steps) + texture(mainTexture, uv - _Step * steps);
}

vec4 Shade() { return Pair(0.65) * 0.35 + Pair(2.35) * 0.15; }
