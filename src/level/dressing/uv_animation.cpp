/*
 * Animates pictures by changing their material's textureOffset, in three ways. UVAnimation adds up
 * a speed over time, UVAnimCtrl moves by a step or a cell at each UpdateFrame, and Waterfall works
 * its offset out from the clock. Where a sum could grow without end, Rewound takes whole pictures
 * off it.
 */
#include "level/dressing/uv_animation.h"

#include "engine/render/renderer.h"
#include "engine/scene/schema.h"

namespace talvoro {
namespace {

// The same place in a repeating picture, kept near 0.
float Rewound(float offset) {
    // Takes off one picture at most, so 1.3 becomes 0.3 but 2.3 only 1.3. The offset stays near 0
    // as long as each step is below 1.
    return std::abs(offset) > 1 ? offset - Sign(offset) : offset;
}

}  // namespace

void UVAnimation::Describe(Schema<UVAnimation>& schema) {
    schema.Field("pauseTimer", &UVAnimation::pauseTimer);
    schema.Field("uvDefaultTiling", &UVAnimation::uvDefaultTiling);
    schema.Field("uvDefaultOffset", &UVAnimation::uvDefaultOffset);
    schema.Field("uvOffsetSpeed", &UVAnimation::uvOffsetSpeed);
    schema.Field("matDefaultColor", &UVAnimation::matDefaultColor);
}

void UVAnimation::OnCreate() {
    _renderer = Get<Renderer>();
    if (!_renderer) return SetEnabled(false);
    if (_renderer->material) _renderer->OwnMaterial()->SetColor("_TintColor", matDefaultColor);
}

void UVAnimation::OnStart() {
    ManagedBehaviour::OnStart();
    if (!_renderer) return;
    m_offset = uvDefaultOffset;
    _renderer->OwnMaterial()->textureOffset = m_offset;
    _renderer->OwnMaterial()->textureScale = uvDefaultTiling;
}

void UVAnimation::AutoUpdate() {
    if (!_renderer || uvOffsetSpeed == Vec2{}) return;
    m_offset += uvOffsetSpeed * (pauseTimer ? Clock::Delta() : Clock::RealDelta());
    m_offset = {Rewound(m_offset.x), Rewound(m_offset.y)};
    _renderer->OwnMaterial()->textureOffset = m_offset;
}

void UVAnimCtrl::Describe(Schema<UVAnimCtrl>& schema) {
    schema.Field("loop", &UVAnimCtrl::loop);
    schema.Field("scrollSpeed", &UVAnimCtrl::scrollSpeed);
    schema.Field("countX", &UVAnimCtrl::countX);
    schema.Field("countY", &UVAnimCtrl::countY);
    schema.Field("offsetX", &UVAnimCtrl::offsetX);
    schema.Field("offsetY", &UVAnimCtrl::offsetY);
    schema.Field("isOffset", &UVAnimCtrl::isOffset);
    schema.Field("ox", &UVAnimCtrl::ox);
    schema.Field("oy", &UVAnimCtrl::oy);
    schema.Field("_isEnable", &UVAnimCtrl::_isEnable);
    schema.Action("SetIsEnable", &UVAnimCtrl::SetIsEnable);
    schema.Action("UpdateFrame", &UVAnimCtrl::UpdateFrame);
}

void UVAnimCtrl::OnCreate() {
    // Both counts are divisors, here and in Flip, so they must not be 0.
    countX = std::max(countX, 1.0f);
    countY = std::max(countY, 1.0f);
    if (const Ref<Renderer> renderer = Get<Renderer>()) {
        renderer->OwnMaterial()->textureScale = {1 / countX, 1 / countY};
    }
}

void UVAnimCtrl::OnTick() {
    // Switching off takes effect here, at the next tick. SetIsEnable(true) has to enable the
    // component again, or no tick would come to see the flag.
    if (!_isEnable) return SetEnabled(false);
    UpdateFrame();
}

void UVAnimCtrl::SetIsEnable(bool value) {
    _isEnable = value;
    if (value) SetEnabled(true);
}

void UVAnimCtrl::UpdateFrame() {
    if (!(isOffset ? Slide() : Flip())) return;
    if (const Ref<Renderer> renderer = Get<Renderer>()) {
        renderer->OwnMaterial()->textureOffset = {offsetX, offsetY};
    }
}

bool UVAnimCtrl::Slide() {
    // Without loop a step of 0.3 runs through 0.3, 0.6, 0.9 and 1.2 and stops there; with loop,
    // 1.2 goes on to 0.5.
    if (!loop && (std::abs(offsetX) > 1 || std::abs(offsetY) > 1)) return false;
    offsetX = Rewound(offsetX) + ox;
    offsetY = Rewound(offsetY) + oy;
    return true;
}

bool UVAnimCtrl::Flip() {
    if (stepy >= countY) {
        if (!loop) return false;
        stepy = 0;
    }
    _frame += Clock::Delta();
    const float stepx = std::floor(_frame * scrollSpeed);
    if (stepx >= countX) {
        stepy += 1;
        _frame = 0;
    }
    // stepx is not set back when a row ends: with 4 columns it gives 4 / 4 = 1, which in a
    // repeating picture is the first cell again, now in the next row. At 5 cells a second that
    // comes after 0.8 seconds.
    offsetX = stepx / countX;
    offsetY = stepy / countY;
    return true;
}

void Waterfall::Describe(Schema<Waterfall>& schema) {
    schema.Field("speed", &Waterfall::speed);
}

void Waterfall::OnStart() {
    ManagedBehaviour::OnStart();
    _renderer = Get<Renderer>();
}

// Nothing is added up from frame to frame, so a fall whose updates stopped for a while comes back
// in step with the rest.
void Waterfall::AutoUpdate() {
    if (!_renderer) return;
    // Whole pictures are left out, or the fall would turn coarse after hours of play.
    _renderer->OwnMaterial()->textureOffset = {0, std::fmod(Clock::Now() * speed, 1.0)};
}

}  // namespace talvoro
