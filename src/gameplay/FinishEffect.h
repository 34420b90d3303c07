#pragma once

#include "platform/scene/SceneObject.h"

/// The celebration at the finish line.
class FinishEffect : public Component {
public:
    std::vector<Ref<SceneObject>> finishEffects;  ///< switched on at the finish

    void ShowFinishEffect();

private:
    Routine Fireworks();
};
