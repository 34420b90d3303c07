#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>

/// One of up to 32 named groups of objects, for collisions and queries. A name gets its number at first use.
class Layer {
public:
    /// The layer "Default".
    Layer() = default;
    explicit Layer(std::string_view name);

    int Index() const { return index_; }
    std::string_view Name() const;
    bool operator==(const Layer&) const = default;

private:
    int index_ = 0;
};

struct LayerMask {
    std::uint32_t bits = 0;

    static LayerMask All() { return {~0u}; }
    static LayerMask Of(std::initializer_list<Layer> layers) {
        LayerMask mask;
        for (const Layer layer : layers) mask.bits |= 1u << layer.Index();
        return mask;
    }
    bool Has(Layer layer) const { return bits >> layer.Index() & 1; }
};
