/*
 * Places objects, triggers and dead zones at distances along the track while a level is built.
 * Objects get their position and rotation from the track; triggers are put on the spline by a
 * share of its length and recorded in the level's lists. The spline lies at height 0, so a
 * trigger's height goes into its offset.
 */
#include "content/levels/LevelSite.h"

#include "content/levels/CameraFraming.h"
#include "platform/spline/Spline.h"

namespace {

constexpr float kPastSpawn = 3;  // clear of a bike that waits at a checkpoint or the start

/// Gives the record its object and collider, and applies it.
LevelTrigger& Place(std::vector<LevelTrigger>& records, LevelTrigger record, SceneObject& parent, std::string name) {
    record.go = parent.AddChild(std::move(name));
    record.SetPercent();
    record.TriggerBy();
    // The reference points into the list, so it lasts only until the next record is added there.
    return records.emplace_back(std::move(record));
}

}  // namespace

float LevelSite::PercentAt(float distance) const {
    // On a spline of 200 m that starts at 32, distance 132 gives 0.5.
    return (distance - kSplineStart) / level.spline->Length();
}

SceneObject& LevelSite::Stand(std::string name, float distance, float up, float depth) const {
    SceneObject& object = level.itemsSpawn->AddChild(std::move(name), track->Above(distance, up, depth));
    object.SetRotation(track->Heading(distance));
    return object;
}

SceneObject& LevelSite::Lay(std::string name, float distance) const {
    SceneObject& object = Stand(std::move(name), distance);
    object.SetRotation(track->Tilted(distance));
    return object;
}

Spline& LevelSite::AddPath(std::string name, const std::vector<Vec3>& points) const {
    Spline& path = level.itemsSpawn->AddChild(std::move(name)).Add<Spline>();
    path.SetPoints(points);
    return path;
}

LevelTrigger& LevelSite::AddTrigger(float distance, LevelTrigger record) const {
    record.spline = level.spline;
    record.percent = PercentAt(distance);
    record.postionOffset.y += track->HeightAt(distance);
    const bool item = record.triggerType == TRIGGERTYPE::Item;
    LevelTrigger& placed = item ? Place(level.itemTriggers, std::move(record), *level.itemsSpawn, "Item")
                                : Place(level.levelTriggers, std::move(record), *level.triggerSpawn, "Trigger");
    if (placed.triggerBy == TRIGGERBY::Other) return placed;

    // A 9 m box is centred 3 m up, so it reaches 7.5 m above its point and 1.5 m below.
    placed.colliderOffset.y = placed.colliderSize.y / 3;  // jumps go higher than falls go deep
    placed.ChangeColliderSize();
    placed.ChangeTargetLookAt();
    placed.ChangeFollowMode();
    return placed;
}

SceneObject& LevelSite::AddDeadZone(float distance, float height, Vec3 size) const {
    // Unlike AddTrigger, this adds no track height, because the height given is already one in the
    // world.
    const LevelTrigger record{.triggerType = TRIGGERTYPE::Dead,
                              .spline = level.spline,
                              .percent = PercentAt(distance),
                              .postionOffset = kUp * height};
    LevelTrigger& zone = Place(level.deadZoneTriggers, record, *level.deadZoneSpawn, "DeadZone");
    // The collider's z runs along the track, so length and width change places.
    zone.colliderSize = {size.z, size.y, size.x};
    zone.ChangeColliderSize();
    return *zone.go;
}

float LevelSite::CueDistance(float distance, float lead) const {
    float earliest = Track::kRunIn;
    // The list is in order, so the last match is the nearest checkpoint. For a hazard at 150 with
    // a lead of 40 and a checkpoint at 120, the cue moves from 110 to 123.
    for (const float checkpoint : checkpoints) {
        if (checkpoint <= distance) earliest = checkpoint + kPastSpawn;
    }
    return std::max(distance - lead, earliest);
}

void LevelSite::ShowEarly(float distance) const {
    constexpr float kApproach = 56;
    framing->wides.push_back({distance - kApproach, distance});
}

void LevelSite::Cue(float distance, float lead, Action action) const {
    AddTrigger(CueDistance(distance, lead), {.onTrigger = std::move(action)});
}
