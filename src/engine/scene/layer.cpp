/*
 * Gives each distinct layer name an index in one program-wide list, in order of first use, and
 * that index serves as a bit position in masks.
 */
#include "engine/scene/layer.h"

#include <algorithm>
#include <deque>

#include "engine/core/node.h"

namespace talvoro {
namespace {

std::deque<std::string>& Names() {
    // Index 0 must be "Default", which a default-made Layer stands for. A deque leaves references
    // handed out by Name() valid as it grows.
    static std::deque<std::string> names{"Default"};
    return names;
}

}  // namespace

Layer::Layer(std::string_view name) {
    auto& names = Names();
    index_ = static_cast<int>(std::ranges::find(names, name) - names.begin());
    // An unknown name gets the index just past the list, so a 33rd name gets 32, one beyond the
    // last mask bit.
    if (index_ == 32) throw ContentError("no room for the layer \"" + std::string(name) + "\"");
    if (index_ == std::ssize(names)) names.emplace_back(name);
}

const std::string& Layer::Name() const {
    return Names()[index_];
}

LayerMask LayerMask::Of(std::initializer_list<std::string_view> names) {
    LayerMask mask;
    for (const std::string_view name : names) mask = mask | Of(Layer(name));
    return mask;
}

}  // namespace talvoro
