#pragma once

#include "content/models/BikeDesign.h"

/// The parts that bikes share, in the space of a `BikeGeometry`. Races and the garage show the −z side.
namespace BikeKit {

// The running gear of every bike.

/// Degrees that the fork leans back.
float Rake(const BikeGeometry& g);
/// The frame with the design's bodywork, the top of the fork, the handlebar and the pegs.
void Body(MeshBuilder& m, const BikeGeometry& g, const BikeDesign& design);
/// With the chain.
void SwingArm(MeshBuilder& m, const BikeGeometry& g, const BikeDesign& design);
void ForkLegs(MeshBuilder& m, const BikeGeometry& g, const BikeDesign& design);
void RearWheel(MeshBuilder& m, const BikeGeometry& g, const BikeDesign& design);
void FrontWheel(MeshBuilder& m, const BikeGeometry& g, const BikeDesign& design);
/// From the origin, `length` along y.
void Shock(MeshBuilder& m, const BikeGeometry& g, const BikeDesign& design, float length);

// For bodywork.

/// A crankcase, and a finned cylinder for each angle: degrees forward from upright.
void Motor(MeshBuilder& m, std::initializer_list<float> cylinders, Paint cover);
/// A pipe from the front of the cylinder to a silencer whose mouth is the geometry's.
void Exhaust(MeshBuilder& m, const BikeGeometry& g, Paint silencer, float radius = 0.07f);
void Silencer(MeshBuilder& m, Vec3 from, Vec3 mouth, float radius, Paint paint);
/// Shines along +x.
void Headlamp(MeshBuilder& m, Vec3 centre, float radius, Paint shell);
void TailLamp(MeshBuilder& m, Vec3 centre);
/// A plate in front of the steering head, raked with the fork.
void FrontPlate(MeshBuilder& m, const BikeGeometry& g, std::string_view number);
/// Between two points of its middle line.
void Windscreen(MeshBuilder& m, Vec2 foot, Vec2 top, float halfWidth);
void HandGuards(MeshBuilder& m, const BikeGeometry& g, Paint paint);

/// A mudguard that follows a wheel. Degrees count from +x, over the top.
struct Arch {
    Vec3 axle;
    float radius, halfWidth;
    float from, to;
    float depth = 0.04f;  ///< how far its sides reach down
    Paint paint = Finish::kPrimary;
    Paint stripe = Finish::kSecondary;
};
void Mudguard(MeshBuilder& m, const Arch& arch);

/// A pair of side panels, and what is stuck on them, each thing on top of the last. Outlines are (x, y).
class Flanks {
public:
    /// Their faces are `out` from the middle at x = 0, and `flare` further for each metre forward.
    Flanks(MeshBuilder& m, float out, float flare = 0) : m_(m), out_(out), flare_(flare) {}

    Flanks& Plate(Paint paint, const MeshBuilder::Outline& outline, float thickness = 0.05f);
    Flanks& Decal(Paint paint, const MeshBuilder::Outline& outline);
    Flanks& Spot(Paint paint, Vec2 centre, float radius);
    Flanks& Label(Paint paint, std::string_view text, Vec2 centre, float height);

private:
    Flanks& Layer(Paint paint, const std::function<void(float side)>& part);

    MeshBuilder& m_;
    float out_, flare_;
};

}  // namespace BikeKit
