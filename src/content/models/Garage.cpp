#include "content/models/Garage.h"

#include "platform/render/Environment.h"
#include "platform/render/Light.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/MeshRenderer.h"

namespace Garage {

Light& Build(SceneObject& root) {
    static const MeshRef floor = Mesh::Deferred([](MeshBuilder& m) {
        m.Use(0x4A5270).Panel({0, -0.01f, 0}, {60, 60}, kUp);
        m.Use(0x6C7796).Disc(kBikeSpot, kUp, 1.6f, 32);
    });
    AddModel(root, "Floor", floor).castShadows = false;
    root.Add<Environment>(
        Atmosphere{.skyTop = Color::Hex(0x10162B), .horizon = Color::Hex(0x26315A), .fogStart = 8, .fogHalf = 14});

    SceneObject& lamp = root.AddChild("Lamp");
    lamp.SetEuler({55, 200, 0});
    Light& light = lamp.Add<Light>();
    light.shadowDistance = 14;
    return light;
}

}  // namespace Garage
