#pragma once

#include "Base/ItemData.h"
#include "platform/render/Texture.h"
#include "platform/scene/Assets.h"

/// A catalogue item with something to show.
class ItemBase : public ItemData {
public:
    TextureRef thumbnail;
    Template model;
};
