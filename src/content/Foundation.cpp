/*
 * Adds the game's services as components, with one function for each place that hosts them. The
 * start services get a root object each, while the other two functions add to an object that the
 * caller passes in.
 */
#include "content/Foundation.h"

#include "Base/GameStateManager.h"
#include "Base/UIAnimManager.h"
#include "analytics/FirebaseManager.h"
#include "foundation/DataManager.h"
#include "foundation/DebugMode.h"
#include "foundation/QualityManager.h"
#include "foundation/ScreenUtils.h"

void AddStartServices() {
    SceneObject::Create("DataManager").Add<DataManager>();
    SceneObject::Create("FirebaseManager").Add<Base::FirebaseManager>();
    SceneObject::Create("DebugMode").Add<DebugMode>();
    SceneObject::Create("GameStateManager").Add<GameStateManager>();
}

void AddDeviceServices(SceneObject& managers) {
    managers.Add<ZorvGame::Ultilities::QualityManager>();
}

void AddUiRootServices(SceneObject& canvas) {
    canvas.Add<UIAnimManager>();
    canvas.Add<ScreenUtils>();
}
