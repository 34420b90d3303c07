#pragma once

#include <span>
#include <string>
#include <vector>

#include "platform/core/Math.h"

/// One paint job of a bike or outfit of a rider. The first of an item's skins comes with it.
struct SkinDef {
    std::string name;  ///< "Body_Bike_01A", "Rider_01_01"
    Color primary, secondary;
    int price = 0;  ///< coins
    int adsToUnlock = 0;
};

/// A bike at rest, in metres from midway between its axles: x towards the front, y up, z across.
struct BikeGeometry {
    float wheelbase = 1.7f;
    float wheelRadius = 0.4f;
    float tyreWidth = 0.2f;
    Vec3 centre{0, 0.22f, 0};  ///< of the body's mass
    Vec3 swingPivot{-0.12f, 0.08f, 0};
    Vec3 steeringHead{0.52f, 0.72f, 0};  ///< the fork slides along the line from the front axle to here
    Vec3 seat{-0.26f, 0.62f, 0};         ///< its top, where the rider sits
    Vec3 grip{0.42f, 0.95f, 0.34f};      ///< one of two, mirrored in z
    Vec3 peg{-0.08f, 0.04f, 0.24f};      ///< likewise
    Vec3 exhaust{-0.9f, 0.52f, -0.17f};  ///< the mouth of the pipe

    Vec3 FrontAxle() const { return {wheelbase / 2, 0, 0}; }
    Vec3 RearAxle() const { return {-wheelbase / 2, 0, 0}; }
};

/// What sets one bike's handling apart.
struct BikeTuning {
    float wheelSpeed = 47;          ///< the wheels' top spin in radians a second, and the engine's torque in N·m
    float pull = 4.4f;              ///< newtons of drive for each m/s that the bike is short of the wheels' top speed
    float accelerationTime = 0.5f;  ///< seconds for the throttle to open
    float flipRate = 6.6f;          ///< radians a second that a held lean tends to
    float grip = 4;                 ///< the tyres' friction
    float suspension = 1;           ///< stiffness, against the first bike's
};

/// What the garage shows.
struct BikeStats {
    float speed = 0, acceleration = 0, agility = 0, grip = 0;  ///< each 0 to 1
    float topSpeed = 0;                                        ///< m/s on the flat
    float sprintSeconds = 0;                                   ///< from rest to 50 km/h
};

struct BikeDef {
    std::string name;  ///< "Bike_01": also the key of its template
    std::string displayName;
    int price = 0;  ///< coins
    int adsToUnlock = 0;
    BikeGeometry geometry;
    BikeTuning tuning;
    std::vector<SkinDef> skins;

    BikeStats Stats() const;
};

/// The seven bikes, in the garage's order.
namespace BikeCatalog {

std::span<const BikeDef> All();
/// Throws for an unknown name.
const BikeDef& Find(std::string_view name);

}  // namespace BikeCatalog
