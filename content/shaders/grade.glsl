#pragma opaque
uniform float _Saturation = 1.0;
uniform float _Contrast = 1.0;
uniform vec4 _Tint = vec4(1.0);

#pragma fragment
vec4 Shade() {
    vec3 color = Source().rgb;
    color = mix(vec3(Luminance(color)), color, _Saturation);
    return vec4(((color - 0.5) * _Contrast + 0.5) * _Tint.rgb, 1.0);
}
