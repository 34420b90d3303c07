/*
 * Checks the life of scenes, objects and callbacks: the order of events, what outlives a load or a
 * destruction, and when delayed work runs. Many tests let callbacks write words into story and
 * compare the whole list, which checks order and absence together. A callback that throws does not
 * stop the test but is counted by the engine, and the fixture compares that count with
 * expectedFailures at the end.
 */
#include <gmock/gmock.h>

#include <thread>

#include "platform/scene/Assets.h"
#include "platform/scene/Scenes.h"
#include "platform/time/Time.h"
#include "support/EngineTest.h"

namespace {

using testing::ElementsAre;
using Story = std::vector<std::string>;

class Witness : public Component {
public:
    explicit Witness(Story& story) : story_(story) {}

private:
    // The object's name comes first, so the lines of several witnesses can be told apart in one
    // story.
    void Tell(const char* what) { story_.push_back(Object().name + " " + what); }
    void OnCreate() override { Tell("create"); }
    void OnEnable() override { Tell("enable"); }
    void OnStart() override { Tell("start"); }
    void OnFixedUpdate() override { Tell("fixed"); }
    void OnUpdate() override { Tell("update"); }
    void OnLateUpdate() override { Tell("late"); }
    void OnDisable() override { Tell("disable"); }
    void OnDestroy() override { Tell("destroy"); }
    void OnAppFocus(bool) override { Tell("focus"); }
    void OnAppPause(bool) override { Tell("pause"); }
    void OnAppQuit() override { Tell("quit"); }

    Story& story_;
};

class WorldTest : public EngineTest {
protected:
    // Taking the story also empties it, so the next comparison sees only what happened since.
    Story Told() { return std::exchange(story, {}); }
    Component& NewOwner() { return SceneObject::Create("owner").Add<Component>(); }

    Story story;
};

TEST_F(WorldTest, ASceneIsCreatedThenEnabledThenAnnouncedThenRun) {
    Scenes::Register("Stage", [&] {
        SceneObject::Create("a").Add<Witness>(story);
        SceneObject::Create("b").Add<Witness>(story);
        SceneObject& asleep = SceneObject::Create("asleep");
        asleep.Add<Witness>(story);
        // It is put to sleep before the builder returns and tells nothing, not even its creation,
        // so these events must wait until the whole scene is built.
        asleep.SetActive(false);
    });
    Scenes::Loaded().Add([&](const std::string& name) { story.push_back(name); });
    Scenes::LoadNow("Stage");
    // One tick of this length brings exactly one fixed step, which comes after the starts and
    // before the updates.
    Engine::Tick(0.02);
    EXPECT_THAT(Told(), ElementsAre("a create", "b create", "a enable", "b enable", "Stage", "a start", "b start",
                                    "a fixed", "b fixed", "a update", "b update", "a late", "b late"));
    Scenes::FindByName("a")->DestroyNow();
    Engine::Quit();
    // Destroying an object disables it first. Quitting tells the one that is left about focus,
    // pause and quit, in that order.
    EXPECT_THAT(Told(), ElementsAre("a disable", "a destroy", "b focus", "b pause", "b quit"));
}

TEST_F(WorldTest, AHeldSceneWaitsAndThenReplacesAllButWhatIsKept) {
    Scenes::Register("Next", [] {});
    // The kept object is a child, so keeping must work below the top level too.
    const Ref<SceneObject> old = SceneObject::Create("old"), kept = SceneObject::Create("root").AddChild("kept");
    kept->KeepAcrossScenes();
    const auto load = Scenes::LoadAsync("Next");
    // This is set before a frame has run, so the load cannot finish first. It then waits at 0.9
    // with the old scene intact.
    load->allowActivation = false;
    Frames(10);
    EXPECT_FLOAT_EQ(load->progress, 0.9f);
    EXPECT_TRUE(old);

    load->allowActivation = true;
    Frames();
    EXPECT_TRUE(load->isDone);
    EXPECT_FALSE(old);
    EXPECT_TRUE(kept);
    EXPECT_EQ(Scenes::ActiveName(), "Next");
}

TEST_F(WorldTest, AnAddedSceneLeavesTheActiveOneAsItIs) {
    // The name is captured by value, since the builder runs long after this loop; the literal it
    // points to lives on.
    for (const char* name : {"First", "Added"}) Scenes::Register(name, [name] { SceneObject::Create(name); });
    Scenes::LoadNow("First");
    const auto load = Scenes::LoadAsync("Added", LoadMode::Additive);
    ASSERT_TRUE(AdvanceUntil([&] { return load->isDone; }));
    EXPECT_TRUE(Scenes::FindByName("First") && Scenes::FindByName("Added"));
    EXPECT_EQ(Scenes::ActiveName(), "First");
}

TEST_F(WorldTest, AStaleReferenceEndsOnlyTheCallbackThatUsedIt) {
    const Ref<SceneObject> gone = SceneObject::Create("gone");
    gone->Destroy();
    // Destroy takes effect with the coming frame, so until then the reference still holds.
    EXPECT_TRUE(gone);
    Frames();
    SceneObject::Create("takes the slot");
    // A new object may take the place of the old one, but the old reference must not come to mean
    // it.
    EXPECT_FALSE(gone);

    Component& owner = NewOwner();
    // Using the stale reference throws, which ends this callback alone. The next one runs, and the
    // failure is declared below.
    owner.After(0, [&] { story.push_back(gone->name); });
    owner.After(0, [&] { story.push_back("next"); });
    Frames();
    EXPECT_THAT(story, ElementsAre("next"));
    expectedFailures = 1;
}

TEST_F(WorldTest, AnInstanceIsNotMadeForAnUnknownKeyOrAParentThatHasGone) {
    Assets::Register("Thing", [](SceneObject&) {});
    SceneObject& parent = SceneObject::Create("parent");
    const auto tell = [&](Ref<SceneObject> made) { story.push_back(made ? made->name : "none"); };
    Assets::InstantiateAsync("Thing", parent, tell);
    Assets::InstantiateAsync("../Thing", nullptr, tell);
    Assets::InstantiateAsync("Thing", nullptr, tell);
    // The parent goes after the request but before the frame that would answer it, so the first
    // answer is none. Each request is still answered, in the order they were made.
    parent.DestroyNow();
    Frames();
    EXPECT_THAT(story, ElementsAre("none", "none", "Thing"));
}

TEST_F(WorldTest, ChildrenFollowTheirParentAndEulerAnglesReadBack) {
    SceneObject& parent = SceneObject::Create("parent");
    SceneObject& child = parent.AddChild("child", {0, 0, 2});
    const auto before = child.PoseVersion();
    parent.SetEuler({0, 90, 0});
    // Only the parent was turned, yet the child's version must change, or whatever relies on it
    // would keep an outdated pose.
    EXPECT_NE(child.PoseVersion(), before);
    EXPECT_LT(glm::distance(child.Position(), Vec3(2, 0, 0)), 1e-5f);

    // The angles are within 0 to 360, the form in which they are read back. At a pitch of 90, yaw
    // and roll turn about the same axis, so only the case with roll 0 can be expected to return
    // unchanged.
    for (const Vec3 angles : {Vec3(10, 200, 330), Vec3(300, 45, 180), Vec3(90, 30, 0)}) {
        child.SetEuler(angles);
        EXPECT_LT(glm::distance(child.Euler(), angles), 0.1f) << angles.x;
    }
}

TEST_F(WorldTest, RoutinesStopWithTheirObjectButNotWithTheirSwitch) {
    const struct {
        const char* name;
        std::function<void(Component&)> interfere;
        bool finishes;
    } cases[] = {{"switched off", [](Component& c) { c.SetEnabled(false); }, true},
                 {"deactivated", [](Component& c) { c.Object().SetActive(false), c.Object().SetActive(true); }, false},
                 {"component destroyed", [](Component& c) { c.Destroy(); }, false},
                 {"object destroyed", [](Component& c) { c.Object().Destroy(); }, false}};
    for (const auto& [name, interfere, finishes] : cases) {
        bool finished = false;
        Component& owner = NewOwner();
        owner.After(0.5, [&] { finished = true; });
        interfere(owner);
        Advance(1);
        EXPECT_EQ(finished, finishes) << name;
    }
}

TEST_F(WorldTest, WaitsKeepTheirOwnClocks) {
    Component& owner = NewOwner();
    Time::SetScale(0.5f);
    owner.After(0.5, [&] { story.push_back("game " + std::to_string(Time::Frame())); });
    owner.After(
        0.5, [&] { story.push_back("real " + std::to_string(Time::Frame())); }, true);
    owner.After(0, [&] { story.push_back("zero " + std::to_string(Time::Frame())); });
    Advance(2);
    // At half speed 0.5 seconds of game time take 60 frames, while real time needs 30. A wait of
    // zero still lasts until the next frame.
    EXPECT_THAT(story, ElementsAre("zero 1", "real 30", "game 60"));
}

Routine Throws() {
    // Waiting first makes the error arise after a suspension, so it has to travel through the
    // awaiting routine and not through the original call.
    co_await NextFixedStep();
    throw std::runtime_error("inner");
}

// The reference and the pointer are copied into the routine's frame, so they remain usable after
// the call that made it has returned.
Routine CatchesThenDestroysItsOwner(Ref<Component> owner, Story* story) {
    try {
        co_await Throws();
    } catch (const std::exception& error) {
        story->push_back(error.what());
    }
    // The routine destroys its own owner while it is running. It still gets as far as its next
    // wait, from which it is never resumed.
    owner->Object().DestroyNow();
    story->push_back("runs on");
    co_await NextFrame();
    story->push_back("too far");
}

TEST_F(WorldTest, ARoutineGetsTheErrorsOfThoseItAwaitsAndMayEndItself) {
    Component& owner = NewOwner();
    const RoutineHandle routine = owner.Start(CatchesThenDestroysItsOwner(owner, &story));
    Frames(5);
    EXPECT_THAT(story, ElementsAre("inner", "runs on"));
    EXPECT_FALSE(routine.IsRunning());
}

TEST_F(WorldTest, PostedWorkRunsInOrderOnTheGameThread) {
    std::thread([&] {
        for (const char* word : {"one", "two"}) Engine::Post([this, word] { story.push_back(word); });
    }).join();
    EXPECT_TRUE(story.empty());
    Frames();
    EXPECT_THAT(story, ElementsAre("one", "two"));
}

}  // namespace
