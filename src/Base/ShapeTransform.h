#pragma once

#include "platform/scene/SceneObject.h"

/// A formation: places that a list of objects can be put into.
class ShapeTransform : public Component {
public:
    std::vector<int> steps;
    std::vector<Ref<SceneObject>> posList;

    int totalPos() const { return static_cast<int>(posList.size()); }

    /// Gives each object the local position of the place with its index.
    ShapeTransform& SetChildPos(const std::vector<Ref<SceneObject>>& transforms) {
        for (std::size_t i = 0; i < std::min(posList.size(), transforms.size()); ++i) {
            if (transforms[i] && posList[i]) transforms[i]->SetLocalPosition(posList[i]->LocalPosition());
        }
        return *this;
    }
};
