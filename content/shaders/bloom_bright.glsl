// What is brighter than the threshold, at a smaller size.
#pragma opaque
uniform float _Threshold;

#pragma fragment
vec4 Shade() {
    vec2 d = 0.25 / targetSize;
    vec3 color = 0.5 * (texture(mainTexture, uv - d).rgb + texture(mainTexture, uv + d).rgb);
    float peak = max(color.r, max(color.g, color.b));
    return vec4(color * (max(peak - _Threshold, 0.0) / max(peak, 0.001)), 1.0);
}
