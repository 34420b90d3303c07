#pragma once

#include "platform/scene/Layers.h"

namespace Tags {

inline constexpr char kUntagged[] = "Untagged";
inline constexpr char kSceneDataHome[] = "SceneDataHome";
inline constexpr char kSceneDataGame[] = "SceneDataGame";
inline constexpr char kPlayer[] = "Player";          ///< the bike's body: reaches checkpoints and falling platforms
inline constexpr char kMotorcycle[] = "Motorcycle";  ///< the bike's other parts: never ground for the wheels
inline constexpr char kTrigger[] = "Trigger";
inline constexpr char kDeadZone[] = "DeadZone";
inline constexpr char kBoost[] = "Boost";
inline constexpr char kFinishCrash[] = "FinishCrash";  ///< the solid thing past the finish line that ends the ride
inline constexpr char kNoCollison[] = "NoCollison";    ///< solid, but harmless to the rider
inline constexpr char kVehicle[] = "Vehicle";          ///< left alone by TNT

}  // namespace Tags

namespace Layers {

inline const Layer kDefault{};  ///< the track, and all else that the bike rides on
inline const Layer kMotorcycle{"Motorcycle"};
inline const Layer kRagdoll{"Ragdoll"};
inline const Layer kMotorcycleIgnore{
    "MotorcycleIgnore"};             ///< passes through bike and rider; sets off falling platforms
inline const Layer kPlane{"Plane"};  ///< released platform parts: pass through bike and rider

/// Whether the layer is the bike's or its rider's.
inline bool IsBikeOrRider(Layer layer) {
    return layer == kMotorcycle || layer == kRagdoll;
}

}  // namespace Layers
