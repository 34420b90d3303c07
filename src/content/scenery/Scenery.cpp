#include "content/scenery/Scenery.h"

#include "platform/render/Environment.h"
#include "platform/render/Light.h"
#include "platform/scene/SceneObject.h"

Light& BuildScenery(SceneObject& root, const SceneryPlan&) {
    root.AddChild("Air").Add<Environment>();
    SceneObject& sun = root.AddChild("Sun");
    sun.SetEuler({48, 215, 0});
    return sun.Add<Light>();
}
