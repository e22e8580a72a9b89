// The picture times the vertex colours. What fades and clips drive tints it, and it may be seen
// through haze as thick as _Haze's alpha; the defaults change nothing.
uniform vec4 _TintColor = vec4(1.0);
uniform vec4 _EmissionColor = vec4(1.0);
uniform float _Alpha = 1.0;
uniform float _Transparent = 1.0;
uniform vec4 _Haze = vec4(0.0);
flat VARYING vec4 kept;  // of the colour, through the haze
flat VARYING vec4 haze;  // what the haze adds for each unit of alpha

#pragma flat
void Flat() {
    tint *= Premultiplied(_TintColor * _EmissionColor * vec4(1.0, 1.0, 1.0, _Alpha * _Transparent));
    kept = vec4(vec3(1.0 - _Haze.a), 1.0);
    haze = vec4(_Haze.rgb * _Haze.a, 0.0);
}

#pragma fragment
// A product and a sum of what the vertices hand on: reading the properties here, or a mix, costs
// a software renderer a good deal more in the shader that draws the most.
vec4 Shade() {
    vec4 color = Picture(uv) * tint;
    return color * kept + color.a * haze;
}
