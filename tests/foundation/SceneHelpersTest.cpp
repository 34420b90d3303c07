/*
 * Covers small scene helpers: singletons made on demand, delayed events tied to an object's
 * activity, event channels with listeners, and the search through child objects. The cases
 * concentrate on lifetimes, such as objects destroyed or disabled while something still refers to
 * them or waits on them.
 */
#include "foundation/EventDelayCaller.h"
#include "foundation/GameEvents.h"
#include "foundation/QualityManager.h"
#include "foundation/ZorvHelper.h"
#include "support/EngineTest.h"

using namespace ZorvGame::Ultilities;
using SceneHelpers = EngineTest;

TEST_F(SceneHelpers, ASingletonIsMadeOnDemandAndNotReplacedByADuplicate) {
    QualityManager& first = QualityManager::Instance();
    const QualityManager& second = SceneObject::Create("Second").Add<QualityManager>();
    EXPECT_EQ(&QualityManager::Instance(), &first);
    EXPECT_EQ(first.Object().name, "ZorvGame::Ultilities::QualityManager");
    // With the first one gone, the lookup has to find the duplicate that is still in the scene
    // instead of making a third.
    first.Object().DestroyNow();
    EXPECT_EQ(&QualityManager::Instance(), &second);
}

TEST_F(SceneHelpers, DelaysRunSideBySideAndAnewEachTimeTheObjectIsEnabled) {
    std::string fired;
    SceneObject& object = SceneObject::Create("Caller");
    // The object is off while the list is filled in, so the delays start with the first
    // SetActive(true) and not before they are set.
    object.SetActive(false);
    object.Add<EventDelayCaller>().eventDelays = {{TYPEOFF::Disable, 2, [&] { fired += 'b'; }},
                                                  {TYPEOFF::Call, 1, [&] { fired += 'a'; }},
                                                  {TYPEOFF::Destroy, 3, [&] { fired += 'c'; }}};
    for (const char* expected : {"ab", "abab"}) {
        object.SetActive(true);
        Advance(2.1);
        EXPECT_FALSE(object.IsActive());
        // All delays count from the moment of enabling: "a" comes at 1 s, and "b" at 2 s switches
        // the object off. By now 4.1 s have passed, and the entry due at 3 s must not have fired
        // on a disabled object.
        Advance(2);
        EXPECT_EQ(fired, expected);
    }
}

TEST_F(SceneHelpers, AChannelSurvivesAListenerThatDestroysAnother) {
    const auto channel = std::make_shared<GameEvents>();
    // The reference turns false once its object is destroyed, which keeps the second Invoke from
    // destroying it again.
    const Ref<SceneObject> doomed = SceneObject::Create("Doomed");
    std::string heard;
    SceneObject::Create("First").Add<GameEventsListener>(channel, [&] {
        heard += '1';
        if (doomed) doomed->DestroyNow();
    });
    doomed->Add<GameEventsListener>(channel, [&] { heard += '2'; });
    channel->Invoke();
    channel->Invoke();
    EXPECT_EQ(heard, "11");
}

TEST_F(SceneHelpers, DescendantsComeDepthFirstAndAnglesWrap) {
    SceneObject& root = SceneObject::Create("Root");
    root.AddChild("A").AddChild("A1");
    root.AddChild("B");
    std::string names;
    for (const Ref<SceneObject>& object : ZorvHelper::GetAllChilds(root)) names += object->name + " ";
    EXPECT_EQ(names, "A A1 B ");
    // The root is not among its own descendants, so looking for its name finds nothing, which is
    // an error and not a null result.
    EXPECT_ANY_THROW(ZorvHelper::SearchTranformsByname("Root", ZorvHelper::GetAllChilds(root)));
    // Each pair is an angle and its expected result. The last one is the trap: adding 360 to
    // -0.000001 rounds to exactly 360 in a float, which must become 0.
    for (const Vec2 angle : {Vec2(370, 10), Vec2(720, 0), Vec2(-10, 350), Vec2(-1e-6f, 0)}) {
        EXPECT_EQ(ZorvHelper::Clamp0360(angle.x), angle.y);
    }
}
