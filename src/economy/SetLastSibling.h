#pragma once

#include "platform/scene/SceneObject.h"

/// Brings its element in front of its siblings.
class SetLastSibling : public Component {
public:
    void SetTranformLastSibling() {
        if (const SceneObject* parent = Object().Parent()) Object().SetSiblingIndex(parent->ChildCount() - 1);
    }
};
