#include "engine/motion/limb.h"

#include "engine/scene/schema.h"

namespace talvoro {
namespace {

// The angle of a triangle between the sides `a` and `b`; 0 or 180 if they can't make one.
float Corner(float a, float b, float opposite) {
    return Degrees(
        std::acos(std::clamp((a * a + b * b - opposite * opposite) / (2 * a * b), -1.0f, 1.0f)));
}

}  // namespace

void Limb::Describe(Schema<Limb>& schema) {
    schema.Field("lower", &Limb::lower).Required();
    schema.Field("target", &Limb::target).Required();
    schema.Field("lowerLength", &Limb::lowerLength);
    schema.Field("bend", &Limb::bend);
}

void Limb::OnLateTick() {
    const Ref<Object> body = Owner().Parent();
    if (!body || !lower || !target) return;
    const Vec2 toFoot = body->ToLocal(target->Position()) - Owner().LocalPosition();
    const float reach = glm::length(toFoot);
    if (!std::isnormal(reach)) return;  // the figure has shrunk to nothing

    const float upperLength = -lower->LocalPosition().y;
    const float aim = Degrees(std::atan2(toFoot.x, -toFoot.y));
    Owner().SetLocalAngles({0, 0, aim + bend * Corner(upperLength, reach, lowerLength)});
    lower->SetLocalAngles({0, 0, bend * (Corner(upperLength, lowerLength, reach) - 180)});
}

}  // namespace talvoro
