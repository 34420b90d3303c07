#pragma once

#include "content/bikes/RiderCatalog.h"
#include "content/models/RiderSkeleton.h"
#include "platform/render/MeshRenderer.h"

/// A material for each skin of each rider, named like the skin.
std::vector<MaterialRef> RiderSkinMaterials();

/// Gives `holder` the one renderer that shows that rider on the skeleton, in the rider's first skin.
SkinnedRenderer& DressRider(SceneObject& holder, const RiderDef& rider, const RiderSkeleton& skeleton);

/// A child of `parent`, named like the rider, who stands on its origin facing +x. It carries the renderer and an
/// `Animator` with the triggers "Jump", "Guitar", "Gun", "Insult" and "StrechArm".
SceneObject& AddDisplayRider(SceneObject& parent, const RiderDef& rider);
