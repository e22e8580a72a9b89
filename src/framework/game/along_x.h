#pragma once

#include "engine/scene/scenes.h"

namespace talvoro {

// Every active T from left to right; those at the same x stay in the scene's order.
template <class T>
std::vector<Ref<T>> FindAllAlongX() {
    std::vector<Ref<T>> all = FindAll<T>();
    std::ranges::stable_sort(all, {}, [](const Ref<T>& one) { return one->Position().x; });
    return all;
}

}  // namespace talvoro
