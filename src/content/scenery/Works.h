#pragma once

#include "content/scenery/Theme.h"

/// Parts of buildings, vehicles and clutter that more than one theme has.
namespace Scenery {

inline constexpr Paint kTimber = 0x8B6240;
inline constexpr Paint kDarkTimber = 0x5E422D;
inline constexpr Paint kSteel = 0x9AA3AE;
inline constexpr Paint kIron = 0x444A56;
inline constexpr Paint kRubber = 0x2C2E35;
inline constexpr Paint kWhitewash = 0xF1EBDD;
inline constexpr Paint kConcrete = 0xB9B6AE;
inline constexpr Paint kGlass = Paint(0x5C8FB5).Glowing(0.35f);
inline constexpr Paint kLamplight = Paint(0xFFDD8A).Glowing();

/// A box that stands on `base`.
void Block(MeshBuilder& m, Paint paint, Vec3 base, Vec3 size, float bevel = 0);
/// A thin three-sided bar without ends: a wire, a brace. Six triangles.
void Rod(MeshBuilder& m, Vec3 from, Vec3 to, float radius);
/// A wire that sags between two points.
void Wire(MeshBuilder& m, Vec3 from, Vec3 to, float sag, float radius = 0.03f);

struct HouseDef {
    Vec3 size;  ///< of its walls
    float roofHeight;
    Paint walls, roof;
    float eaves = 0.5f;
    float roofThickness = 0.2f;
};
/// Walls under a pitched roof, with a gable to the front.
void GabledHouse(MeshBuilder& m, const HouseDef& house);
/// The same with its ridge along x.
void LongHouse(MeshBuilder& m, const HouseDef& house);
/// Four panes in a frame, on a wall that faces +z at `centre`.
void Window(MeshBuilder& m, Vec3 centre, Vec2 size, Paint frame = kWhitewash, Paint glass = kGlass);
void Door(MeshBuilder& m, Vec3 threshold, Vec2 size, Paint leaf, Paint frame = kWhitewash);
/// A board with a border and a line of text as large as fits.
void Signboard(MeshBuilder& m, std::string_view text, Vec3 centre, Vec2 size, Paint board, Paint letters);
/// Four braced legs, from a square of `baseWidth` up to one of `topWidth`.
void LatticeTower(MeshBuilder& m, float baseWidth, float topWidth, float height, int storeys, float legRadius = 0.12f);
/// A tower with a belfry and a spire, before a nave.
void Church(MeshBuilder& m, Paint walls, Paint roof, Paint spire);
void WaterTower(MeshBuilder& m, Paint legs, Paint tank, Paint lid);

/// Two wheels on the ground at that x, `track` apart.
void Axle(MeshBuilder& m, float x, float radius, float track, Paint hub = kSteel);
/// 4.2 m long, nose towards −x, without wheels.
void CarBody(MeshBuilder& m, Paint paint, Paint glass);
void Car(MeshBuilder& m, Random& random, Color color);
/// A lorry 11 m long, nose towards −x. Its bed is 1.25 m high, from x = −2.2 to 5.4.
void Lorry(MeshBuilder& m, Paint cab);

void Barrel(MeshBuilder& m, Random& random, Color color);
void Crates(MeshBuilder& m, Random& random, Color color);
void TyreStack(MeshBuilder& m, Random& random);
/// A cluster of towers for a skyline.
void City(MeshBuilder& m, Random& random, Color color);

void RailFence(MeshBuilder& m, Vec3 to, Paint paint);
void PowerLine(MeshBuilder& m, Vec3 to, Random& random);
void Railway(MeshBuilder& m, Vec3 to, Random& random);

}  // namespace Scenery
