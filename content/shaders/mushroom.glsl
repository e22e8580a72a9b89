// A mushroom that nods a little by itself, and ducks and leans about its root by _Twist.
uniform float _RootX;
uniform float _RootY;
uniform float _Twist;
uniform float _Height = 1.0;  // of the cap above the root
uniform float _Nod = 0.04;

#pragma vertex
vec3 Place() {
    vec2 root = vec2(_RootX, _RootY);
    vec2 arm = vertexPosition.xy - root;
    float up = clamp(arm.y / _Height, 0.0, 1.0);
    arm *= 1.0 + abs(_Twist) * up * vec2(0.08, -0.13);
    float lean = up * (_Nod * sin(time * 1.3 + objectToWorld[3].x) + _Twist * 0.1);
    arm = mat2(cos(lean), -sin(lean), sin(lean), cos(lean)) * arm;
    return (objectToWorld * vec4(root + arm, vertexPosition.z, 1.0)).xyz;
}

#pragma fragment
vec4 Shade() { return Picture(uv) * tint; }
