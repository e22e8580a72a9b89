// A plant that bends in the wind and from a touch. Its vertex colours are no colours: blue and
// alpha say how freely a vertex moves sideways and up (0.2 at a tip), red how far a touch turns it.
uniform vec4 _Color = vec4(1.0);
uniform float _BendPower = 0.5;
uniform vec4 _Wind_3d = vec4(0.85, 0.075, 0.4, 0.5);  // sideways, upwards, flutter, gusts
uniform float _WindFrequency = 0.25;
uniform mat4 _RotMatrix;
uniform vec4 _TouchBendingForce;     // the way the cat went, and how far the swing has come
uniform vec4 _TouchBendingPosition;  // what _RotMatrix turns it about
uniform float _scaleX = 1.0;
uniform float _scaleY = 1.0;
uniform float _FlipX;
uniform float _FlipY;

#pragma vertex
vec2 Wind(float x) {
    float phase = time * _WindFrequency * 6.2832 - x * 0.55;
    float gust = 1.0 + _Wind_3d.w * sin(phase * 0.37 + 1.0);
    float flutter = _Wind_3d.z * 0.4 * sin(phase * 2.7 + x * 4.0);
    return _Wind_3d.xy * ((0.25 + sin(phase)) * gust + flutter) * _BendPower * 0.3;
}

vec3 Place() {
    uv = mix(vertexUv, 1.0 - vertexUv, vec2(_FlipX, _FlipY)) / vec2(_scaleX, _scaleY);
    tint = Premultiplied(_Color);

    vec3 at = (objectToWorld * vec4(vertexPosition, 1.0)).xyz;
    vec3 arm = at - _TouchBendingPosition.xyz;
    vec2 turn = ((_RotMatrix * vec4(arm, 0.0)).xyz - arm).xy * (1.0 + vertexColor.r);
    vec2 push = _TouchBendingForce.xy * _TouchBendingForce.w * vec2(0.2, 0.035);
    vec2 shift = (Wind(at.x) + turn + push) * vertexColor.ba * 5.0;
    // A blade keeps its length, so its tip draws in as it leans.
    shift.y -= sign(vertexPosition.y) * shift.x * shift.x * 0.45;
    return at + vec3(shift, 0.0);
}

#pragma fragment
vec4 Shade() { return Picture(uv) * tint; }
