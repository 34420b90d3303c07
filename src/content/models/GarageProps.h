#pragma once

#include "platform/render/MeshBuilder.h"

/// The workshop's furniture. Each piece stands on the origin, or hangs about it, and faces +z.
namespace GarageProps {

void ToolChest(MeshBuilder& m, Paint paint);
/// With a board of tools behind it.
void Workbench(MeshBuilder& m);
void TrophyShelf(MeshBuilder& m);
/// Racking full of tins and boxes.
void Stores(MeshBuilder& m, int seed);
void Lockers(MeshBuilder& m);
void TyreStack(MeshBuilder& m, int count);
void HungWheel(MeshBuilder& m, Paint rim);
void OilDrum(MeshBuilder& m, Paint paint);
void TrafficCone(MeshBuilder& m);
void FuelCan(MeshBuilder& m);
/// The origin is the bulb.
void PendantLamp(MeshBuilder& m);
/// A string of flags that sags between the origin and `length` along x.
void Bunting(MeshBuilder& m, float length);

struct PosterDesign {
    std::string_view title;
    Paint sky, sun, land;
};
/// A bike in the air before a setting sun.
void Poster(MeshBuilder& m, const PosterDesign& design);

}  // namespace GarageProps
