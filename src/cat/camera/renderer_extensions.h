#pragma once

#include "engine/render/camera.h"
#include "engine/render/renderer.h"

namespace talvoro::RendererExtensions {

// Whether the renderer's box meets the camera's view right now.
inline bool IsVisibleFrom(const Renderer& renderer, const Camera& camera) {
    return camera.Sees(renderer.WorldBounds());
}

}  // namespace talvoro::RendererExtensions
