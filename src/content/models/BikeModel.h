#pragma once

#include "content/bikes/BikeCatalog.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/SceneObject.h"

/// Named like the skin, with its two colours in the first two places of the palette.
MaterialRef SkinMaterial(const SkinDef& skin);
std::vector<MaterialRef> BikeSkinMaterials(const BikeDef& bike);

/// The five parts of a bike that move against each other.
struct BikeParts {
    SceneObject& body;       ///< at `BikeGeometry::centre`
    SceneObject& rearFork;   ///< at the swing arm's pivot
    SceneObject& frontFork;  ///< at the front axle, its y axis along the fork; it slides up to 0.25 m
    SceneObject& rearWheel;
    SceneObject& frontWheel;
    /// Those that take the skin.
    std::vector<Ref<MeshRenderer>> renderers;
};

/// Adds the parts to `root`, whose space is that of `BikeGeometry`, and shows the bike on them in its first skin.
BikeParts AddBikeParts(SceneObject& root, const BikeDef& bike);

/// A child of `parent`, named like the bike, which stands on its origin facing +x. Every renderer in it takes the skin.
SceneObject& AddDisplayBike(SceneObject& parent, const BikeDef& bike);
