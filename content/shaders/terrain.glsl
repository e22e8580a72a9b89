// The body of a terrain: a pattern over a colour that darkens with depth, which the vertices give
// in their red channel.
#pragma repeat
uniform vec4 _Near;
uniform vec4 _Deep;
uniform vec4 _Color = vec4(1.0);

#pragma fragment
vec4 Shade() {
    vec4 pattern = texture(mainTexture, uv) * (1.0 - 0.72 * tint.r);
    vec3 color = mix(_Near.rgb, _Deep.rgb, tint.r) * (1.0 - pattern.a) + pattern.rgb;
    return vec4(color, 1.0) * Premultiplied(_Color);
}
