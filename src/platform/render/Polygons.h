#pragma once

#include <array>
#include <span>
#include <vector>

#include "platform/core/Math.h"

/// The geometry behind the modelling kit.
namespace Polygons {

/// Points out of the polygon's front, and is as long as twice its area.
Vec3 AreaNormal(std::span<const Vec3> corners);
Vec3 Middle(std::span<const Vec3> corners);
/// `direction` at unit length; zero stays zero.
Vec3 Unit(Vec3 direction);

/// Two unit vectors across `axis`, whose cross product is along it. The first is level.
std::array<Vec3, 2> Across(Vec3 axis);

/// The outline without repeated points, running counter-clockwise.
std::vector<Vec2> CounterClockwise(std::vector<Vec2> outline);
/// The step that moves a corner one unit to the left of both its edges, cut short at a very sharp one.
Vec2 Mitre(Vec2 before, Vec2 corner, Vec2 after);
/// Triangles that fill a counter-clockwise outline, which may be concave.
std::vector<std::array<int, 3>> Triangulate(const std::vector<Vec2>& outline);

}  // namespace Polygons
