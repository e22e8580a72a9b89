#pragma once

#include "engine/render/material.h"
#include "engine/render/painter.h"
#include "engine/render/picture.h"
#include "engine/scene/schema.h"

// Include this in place of "schema.h" to describe a picture, a material or a vertex.
namespace talvoro {

// A picture's name, or `none`.
template <>
struct Codec<const Picture*> {
    static void Read(const Node& node, const Picture*& value, const Reading& reading);
};

// The name of a shared material, or one written in place (see docs/drawing.md). Clips reach into
// it as "material._Alpha" or "material.offset.x", and drive a copy of a shared one.
template <>
struct Codec<MaterialRef> {
    static void Read(const Node& node, MaterialRef& value, const Reading& reading);
    static Channels Bind(MaterialRef& value, std::string_view member);
};

// {at: [x, y], uv: [u, v], color: COLOUR}
template <>
struct Codec<Vertex> {
    static void Read(const Node& node, Vertex& value, const Reading& reading);
};

constexpr std::string_view EnumNames(Blend) {
    return "Alpha, Additive, Multiply, Opaque";
}
constexpr std::string_view EnumNames(Fill) {
    return "Stretched, Tiled, Sliced, Fitted";
}

}  // namespace talvoro
