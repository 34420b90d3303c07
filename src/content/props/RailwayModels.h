#pragma once

#include <vector>

#include "platform/render/MeshBuilder.h"

// Vehicles have their origin on the rails, under their middle, and travel along z.

inline constexpr float kCarLength = 7.4f;
inline const Vec3 kCarSize{2.5f, 3.3f, kCarLength - 0.5f};

void ModelLocomotive(MeshBuilder& m);
void ModelBoxcar(MeshBuilder& m);
void ModelTankCar(MeshBuilder& m);

/// Rails and sleepers through points about a metre apart.
void ModelRails(MeshBuilder& m, const std::vector<Vec3>& path);
/// The post of a level crossing, its lamps, and its boom, which lies along −z.
void ModelCrossingPost(MeshBuilder& m);
void ModelCrossingLamp(MeshBuilder& m);
void ModelCrossingBoom(MeshBuilder& m);
