// A picture with the properties that fades and clips drive.
uniform vec4 _TintColor = vec4(1.0);
uniform vec4 _EmissionColor = vec4(1.0);
uniform float _Alpha = 1.0;
uniform float _Transparent = 1.0;

#pragma fragment
vec4 Shade() {
    vec4 color = _TintColor * _EmissionColor * vec4(1.0, 1.0, 1.0, _Alpha * _Transparent);
    return Picture(uv) * tint * Premultiplied(color);
}
