#include "engine/render/drawing.h"

#include <GLES3/gl3.h>

#include "engine/core/clock.h"
#include "engine/device/memory.h"
#include "engine/render/camera.h"
#include "engine/render/coverage.h"
#include "engine/render/image_effect.h"
#include "engine/render/painter.h"
#include "engine/render/picture.h"
#include "engine/render/renderer_index.h"
#include "engine/render/shader.h"
#include "engine/scene/scenes.h"

namespace talvoro {

// Remembers what was in view, to tell what has changed.
class Visibility {
public:
    // How far around a view pictures are read ahead, in views, and how often that is looked at.
    static constexpr float kReach = 3;
    static constexpr std::int64_t kPrepareEvery = 8;

    void Expect(const Frustum& view) { expected_.emplace_back(Clock::Frame(), view); }

    void Update() {
        std::erase_if(expected_, [](const auto& each) { return each.first < Clock::Frame(); });
        // Fields may be written without notice while a renderer is in view.
        for (const Ref<Renderer>& renderer : visible_) {
            if (renderer) renderer->Reshaped();
        }
        RendererIndex::Get().Refresh();
        found_.clear();
        for (const Camera* camera : Camera::Running()) {
            RendererIndex::Get().Search(camera->GetFrustum(), camera->layers, found_);
        }

        ++round_;
        for (Renderer* renderer : found_) {
            const bool again = std::exchange(renderer->seenAt_, round_) == round_;
            if (!again && !renderer->visible_) visible_.emplace_back(renderer);
        }
        // The calls may destroy anything, so from here on only references are used.
        for (const Ref<Renderer>& renderer : visible_) {
            if (renderer) Tell(*renderer, renderer->seenAt_ == round_);
        }
        std::erase_if(visible_, [](const Ref<Renderer>& each) { return !each || !each->visible_; });
    }

    // Has what lies near the views read its pictures ahead. Only a frame that draws needs it.
    void Prepare() {
        if (Clock::Frame() % kPrepareEvery == 0) PrepareNow();
    }

    void PrepareNow() {
        near_.clear();
        for (const Camera* camera : Camera::Running()) {
            RendererIndex::Get().Search(Widened(camera->GetFrustum()), camera->layers, near_);
        }
        for (const auto& [frame, view] : expected_) {
            RendererIndex::Get().Search(Widened(view), LayerMask::All(), near_);
        }
        for (const Renderer* renderer : near_) renderer->Prepare();
    }

private:
    static Frustum Widened(Frustum view) {
        view.halfSize *= kReach;
        view.spread *= kReach;
        return view;
    }

    static void Tell(Renderer& renderer, bool visible) {
        if (std::exchange(renderer.visible_, visible) == visible) return;
        Notify(renderer.Owner(), visible ? &Component::OnVisible : &Component::OnInvisible);
    }

    std::vector<Ref<Renderer>> visible_;
    std::vector<Renderer*> found_;
    std::vector<Renderer*> near_;
    std::vector<std::pair<std::int64_t, Frustum>> expected_;  // with the frame that asked
    std::int64_t round_ = 0;
};

namespace {

std::int64_t sceneDrawings = 0;  // since the scene changed

Visibility& TheVisibility() {
    static Visibility visibility;
    return visibility;
}

void Clear(Color color) {
    glClearColor(color.r, color.g, color.b, 1);
    glClear(GL_COLOR_BUFFER_BIT);
}

// Marks a convex polygon in the viewport as painted over after all the drawings.
void HideLater(Coverage& coverage, std::span<const Vec2> polygon, Vec2 size, int after) {
    static std::vector<Vec2> points;
    static std::vector<int> fan;
    points.clear();
    fan.clear();
    for (const Vec2 point : polygon) points.push_back(point * size);
    for (int i = 2; i < static_cast<int>(points.size()); ++i) fan.insert(fan.end(), {0, i - 1, i});
    coverage.Gather(points, fan);
    coverage.Mark(after);
}

void DrawView(const Camera& camera, const Target& target, bool clears) {
    static std::vector<Renderer*> renderers;
    static Coverage coverage;
    renderers.clear();
    RendererIndex::Get().Search(camera.GetFrustum(), camera.layers, renderers);
    std::ranges::sort(renderers, RendererIndex::DrawnBefore);

    target.Bind();
    if (clears) Clear(camera.background);
    Painter painter(camera.Projection(), target.size);
    const auto draw = [&](int drawing, bool surveying) {
        Renderer& renderer = *renderers[static_cast<std::size_t>(drawing)];
        painter.SetCoverage(&coverage, drawing, surveying);
        painter.SetTransform(renderer.InWorldSpace() ? Mat4(1) : renderer.Owner().Matrix());
        renderer.Draw(painter);
    };
    // First where the opaque parts lie, then the drawing, held to what stays open.
    coverage.Reset(target.size);
    const int count = static_cast<int>(renderers.size());
    HideLater(coverage, camera.hiddenLater, target.size, count);
    for (int drawing = 0; drawing < count; ++drawing) draw(drawing, true);
    for (int drawing = 0; drawing < count; ++drawing) {
        for (const Rect& open : coverage.OpenBands(drawing)) {
            const bool whole =
                open.min == Vec2{} && glm::all(glm::greaterThanEqual(open.max, target.size));
            const std::optional<Rect> wanted = whole ? std::nullopt : std::optional(open);
            if (wanted != painter.GetClip()) painter.SetClip(wanted);
            draw(drawing, false);
        }
    }
    painter.SetCoverage(nullptr, 0, false);
}

// A small texture of a kind, drawn with instead of one that may not have been read yet.
Texture* StandIn(Texture::Kind kind) {
    class Small : public Texture {
    public:
        explicit Small(Kind kind)
            : Texture(kind.powerOfTwoWide ? 4 : 3, kind.powerOfTwoHigh ? 4 : 3, kind.format) {
            mipmapped_ = kind.mipmapped;
        }
    };
    static auto* const made = new std::vector<std::pair<Texture::Kind, std::unique_ptr<Small>>>;
    const auto found = std::ranges::find(*made, kind, [](const auto& each) { return each.first; });
    if (found != made->end()) return found->second.get();
    return made->emplace_back(kind, std::make_unique<Small>(kind)).second.get();
}

Texture* PictureStandIn() {
    return StandIn({.format = Texture::Format::Blocks});
}

Texture* DrawnStandIn() {
    return StandIn({.format = Texture::Format::Rgba});
}

// Drivers finish building a shader only when it first draws, which can take several frames' time,
// and a software renderer builds again for each blend, kind of texture and target. Drawing nothing
// with each paint gets that over with as its scene opens, and not in the middle of play: to the
// screen and to a texture such as the other world's, and opaque too where it blends, as ground
// and pictures do once they are wholly seen.
void Rehearse(const std::vector<Paint>& paints) {
    constexpr std::size_t kBuiltBetweenReturns = 4;
    if (paints.empty()) return;
    static auto* const texture = new RenderTexture(3, 3);
    for (const Target& target : {Target::Of(*texture), Target::Screen()}) {
        target.Bind();
        Painter painter(Mat4(1), target.size);
        for (std::size_t i = 0; i < paints.size(); ++i) {
            const Paint& paint = paints[i];
            Texture* const standIn = paint.texture ? StandIn(paint.texture->GetKind()) : nullptr;
            painter.DrawQuad({}, {}, {}, {standIn, paint.material, paint.blend});
            if (paint.blend == Blend::Alpha) {
                painter.DrawQuad({}, {}, {}, {standIn, paint.material, Blend::Opaque});
            }
            // Building each leaves holes in the heap, which would add up to the level's peak, and
            // a software renderer holds each draw's state until the drawing is handed on.
            if (i % kBuiltBetweenReturns == kBuiltBetweenReturns - 1) {
                painter.Flush();
                glFlush();
                GiveBackFreedMemory();
            }
        }
    }
}

// Each shader first asked for since the last drawing, in the frame after the first that has it,
// since that one builds what it draws anyway and the rest would only hold it back; or `all` of
// them now, as in the frame that a scene's ways are drawn in, which play doesn't follow at once.
void RehearseShaders(bool all) {
    static auto* const waiting = new std::vector<std::string>;
    std::vector<std::string> shaders = std::exchange(*waiting, Shader::TakeNewcomers());
    if (all) {
        shaders.insert(shaders.end(), waiting->begin(), waiting->end());
        waiting->clear();
    }
    std::vector<Material> materials(shaders.begin(), shaders.end());
    // With no texture, with a picture's and with one that a camera draws into.
    std::vector<Paint> paints;
    for (const Material& material : materials) {
        for (Texture* texture :
             {static_cast<Texture*>(nullptr), PictureStandIn(), DrawnStandIn()}) {
            paints.push_back({texture, &material});
        }
    }
    Rehearse(paints);
}

// The ways that the scene's renderers draw, found by having them draw nothing, and their
// materials, as what is empty at first draws none. In the frame after the scene's first.
void RehearseScene() {
    std::vector<Paint> paints;
    Texture* const picture = PictureStandIn();
    {
        Painter lister(Mat4(1), Target::Screen().size);
        lister.ListInstead(paints);
        for (const Ref<Renderer>& renderer : FindAll<Renderer>()) {
            if (!renderer->IsRunning()) continue;
            lister.SetTransform(renderer->InWorldSpace() ? Mat4(1) : renderer->Owner().Matrix());
            renderer->Draw(lister);
            // With no texture, and with a picture's, which most renderers draw.
            const Blend blend = renderer->additive ? Blend::Additive : Blend::Alpha;
            lister.DrawQuad({}, {}, {}, {nullptr, renderer->material.get(), blend});
            lister.DrawQuad({}, {}, {}, {picture, renderer->material.get(), blend});
        }
    }
    Rehearse(paints);
}

// One of the two textures that effects hand a picture on in.
RenderTexture& Scratch(std::size_t turn, Vec2 size) {
    static auto* const textures = new std::array<std::unique_ptr<RenderTexture>, 2>;
    return FitTexture((*textures)[turn % 2], size);
}

void DrawCamera(const Camera& camera, std::int64_t drawing) {
    std::vector<Ref<ImageEffect>> effects = camera.Owner().GetAll<ImageEffect>();
    std::erase_if(effects,
                  [](const auto& effect) { return !effect->IsRunning() || !effect->HasWork(); });

    const Target output = camera.target ? Target::Of(*camera.target, drawing) : Target::Screen();
    const auto stage = [&](std::size_t i) {
        return i == effects.size() ? output : Target::Of(Scratch(i, output.size));
    };
    DrawView(camera, stage(0), camera.clears || !effects.empty());
    for (std::size_t i = 0; i < effects.size(); ++i) {
        effects[i]->Apply(Scratch(i, output.size), stage(i + 1));
    }
}

}  // namespace

void UpdateVisibility() {
    TheVisibility().Update();
}

void ExpectView(const Frustum& view) {
    TheVisibility().Expect(view);
}

void ReadAheadInView() {
    TheVisibility().PrepareNow();
    Picture::ReadAhead();
}

void DrawCameras() {
    static std::int64_t drawings = 0;
    const bool opening = ++sceneDrawings == 2;
    if (opening) RehearseScene();
    static std::vector<Camera*> cameras;
    cameras.assign(Camera::Running().begin(), Camera::Running().end());
    std::ranges::stable_sort(cameras, {}, [](const Camera* camera) {
        return std::pair(!camera->target, camera->priority);
    });

    RehearseShaders(opening);
    Target::Screen().Bind();
    if (std::ranges::none_of(cameras,
                             [](const Camera* each) { return !each->target && each->clears; })) {
        Clear({0, 0, 0, 1});
    }
    ++drawings;
    for (const Camera* camera : cameras) DrawCamera(*camera, drawings);
    TheVisibility().Prepare();
    Picture::LoadAhead();
}

void DrawOnScreen(const std::function<void(Painter&)>& draw) {
    const Target screen = Target::Screen();
    screen.Bind();
    Mat4 projection(1);
    projection[0].x = 2 / screen.size.x;
    projection[1].y = 2 / screen.size.y;
    projection[3] = {-1, -1, 0, 1};
    Painter painter(projection, screen.size);
    draw(painter);
}

void TidyAfterDrawing() {
    // A way of drawing drawn for the first time built its code, whose scratch the heap would keep,
    // and a program linked kept the compiler.
    static std::size_t ways = 0;
    const bool released = Shader::ReleaseCompiler();
    if (std::exchange(ways, Painter::StatesDrawn().size()) != ways || released) {
        GiveBackFreedMemory();
    }
}

void FinishDrawing() {
    glFinish();
}

void ForgetScenery() {
    sceneDrawings = 0;
    Picture::ReleaseAll();
    RendererIndex::Get().DropEmptyCells();
    GiveBackFreedMemory();  // what the scene's pictures held on the device, before the next's come
}

}  // namespace talvoro
