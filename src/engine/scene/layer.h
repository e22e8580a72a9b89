#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace talvoro {

// One of at most 32 named layers. Making one looks its name up, so hot code keeps it in a static.
class Layer {
public:
    Layer() = default;  // "Default"
    explicit Layer(std::string_view name);

    int Index() const { return index_; }
    const std::string& Name() const;
    bool operator==(const Layer&) const = default;

private:
    int index_ = 0;
};

// A set of layers. In a scene file: a name, a list of names, or `all`.
struct LayerMask {
    std::uint32_t bits = 0;

    static constexpr LayerMask All() { return {~0u}; }
    static LayerMask Of(Layer layer) { return {1u << layer.Index()}; }
    static LayerMask Of(std::initializer_list<std::string_view> names);

    bool Has(Layer layer) const { return (bits >> layer.Index() & 1) != 0; }
    LayerMask operator|(LayerMask other) const { return {bits | other.bits}; }
    LayerMask operator~() const { return {~bits}; }
    bool operator==(const LayerMask&) const = default;
};

}  // namespace talvoro
