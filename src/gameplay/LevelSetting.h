#pragma once

#include "gameplay/LevelTrigger.h"
#include "gameplay/PrefabPlacer.h"

class Animator;
class CheckPoint;
class TargetGroup;
class VirtualCamera;

/// One camera of a level, and what it is pointed at once the bike is there.
struct SetCamera {
    Ref<VirtualCamera> camera;
    CAMERASET cameraSet = CAMERASET::Follow;
    CAMERATARGET target = CAMERATARGET::TargetLookat;
};

/// The root of a level: its track, cameras, checkpoints, start barrier and events.
class LevelSetting : public Component {
public:
    Ref<Spline> spline;
    /// Its parent is carried along by the bike.
    Ref<SceneObject> targetLookAt;
    /// The first is the follow camera.
    std::vector<SetCamera> allCameras;
    Ref<Animator> barrierAnimator;
    std::vector<Ref<TargetGroup>> targetGroups;
    /// In track order.
    std::vector<Ref<CheckPoint>> checkPoints;
    /// The parents of what is placed along the track.
    Ref<SceneObject> triggerSpawn, itemsSpawn, deadZoneSpawn, prefabSpawn;

    /// Raised when the scene has loaded and when the barrier is about to open, for a new start and for a revive.
    Binding OnDoneLoadLevel, OnStartLevel, OnReviveDoneLoadLevel, OnReviveStartLevel;

    /// The first of `levelTriggers` is the start point.
    std::vector<LevelTrigger> levelTriggers, itemTriggers, deadZoneTriggers;
    std::vector<PrefabPlacer> prefabePlacers;
    LevelTrigger removeLevelTrigger;
    PrefabPlacer removePrefab;

    Vec3 SpawnPoint() const;
    /// Points a bike along the track at the start.
    Quat RotationAtSpawn() const;
    /// The last checkpoint reached, counted from 1; 0 for none.
    int CurrentCheckPointNumber() const;

    /// Hands the bike's body to the cameras and target groups.
    void SetGroupTarget(Ref<SceneObject> body);
    void SetGroupTargetTest(Ref<SceneObject> body);
    void OpenBarrier();

    // The rider's voices and the camera's moves, for triggers to be bound to.
    void PlayerShouting();
    void PlayerScreaming();
    void PlayerYell();
    void PlayerLaugh();
    void PlayerAha();
    void PlayerAlright();
    void PlayerAwesome();
    void PlayerEcited();
    void PlayerSurprise();
    void StopCamera();
    void StartCamera();
    void SwitchTargetStop(Ref<SceneObject> targetLookat);
    void SwitchTargetFollowBike(Ref<SceneObject> targetLookat);
    void SwitchTargetFollowTarget(Ref<SceneObject> targetLookat);

    /// Drops every placement record whose object is gone.
    void InitGUICheckGO();
};
