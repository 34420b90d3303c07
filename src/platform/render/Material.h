#pragma once

#include <array>
#include <memory>
#include <string>

#include "platform/core/Math.h"

enum class Blend {
    Opaque,
    Alpha,     ///< see-through by the alpha of material and paint; casts no shadow
    Additive,  ///< only brightens: flames, beams, glows
};

/// How a mesh's paint is shown. Renderers share materials, so a change shows on all of them.
struct Material {
    static constexpr int kSlots = 4;

    std::string name = "Default";
    /// Multiplies every colour of the mesh.
    Color color = kWhite;
    /// The colours of `Paint::Slot(0)` to `Paint::Slot(3)`. A skin is a material with a palette of its own.
    std::array<Color, kSlots> palette{};
    /// From 0, lit by sun and sky, to 1, shown at its full colour whatever the light.
    float glow = 0;
    Blend blend = Blend::Opaque;
    bool twoSided = false;
    bool fogged = true;
};

using MaterialRef = std::shared_ptr<Material>;

///     MakeMaterial({.name = "Racing", .palette = {red, white}})
inline MaterialRef MakeMaterial(Material material) {
    return std::make_shared<Material>(std::move(material));
}
