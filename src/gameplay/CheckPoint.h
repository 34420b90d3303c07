#pragma once

#include "platform/spline/Spline.h"

class Animator;
class MeshRenderer;
struct Material;

/// Records where a crashed rider is revived, the first time that the bike passes.
class CheckPoint : public Component {
public:
    bool hasChecked = false;
    Ref<Animator> arrowAnim;  ///< switched on when it is reached
    Ref<MeshRenderer> lightPass;
    std::shared_ptr<Material> lightMateial;  ///< what `lightPass` then shows
    Ref<SceneObject> spawnPoint;
    SplineSample checkPointSample;  ///< `spawnPoint` projected onto the track

private:
    void OnTriggerEnter(const Collider& other) override;
    void RecordRevivePoint();
};
