/*
 * Plays fingers, keys and the mouse wheel into a small UI and checks what its controls report.
 * Pads append to one shared string: a plus on press, a minus on release, an exclamation mark on
 * click. A test acts, then compares and empties that string, so order counts as much as content.
 * The toggle, slider and scroll view tests use the same input and also read the control's own
 * state.
 */
#include "platform/UiTest.h"
#include "platform/ui/ScrollView.h"

namespace {

using On = PointerTrigger::On;

const Vec2 kOnGas(600, -300), kOnLean(-600, -300), kOnNothing(0, 400);

class Pointers : public UiTest {
protected:
    /// A box that writes its touches down.
    SceneObject& AddPad(SceneObject& parent, const std::string& name, Vec2 at) {
        SceneObject& pad = AddBox(parent, name, at);
        PointerTrigger& trigger = pad.Add<PointerTrigger>();
        // The name is captured by value because the parameter is a reference that may be gone by
        // the time the trigger fires.
        trigger.Add(On::Down, [this, name] { heard += "+" + name + " "; });
        trigger.Add(On::Up, [this, name] { heard += "-" + name + " "; });
        pad.Add<UiButton>().onClick = [this, name] { heard += name + "! "; };
        return pad;
    }
    void Press(Key key, bool down) {
        Input::SetKey(key, down);
        Frames();
    }
    // Emptying the log on each read makes an expectation cover only what happened since the one
    // before.
    std::string Heard() { return std::exchange(heard, ""); }

    std::string heard;
};

TEST_F(Pointers, FingersHoldTheirOwnButtons) {
    AddPad(canvas, "gas", kOnGas);
    AddPad(canvas, "lean", kOnLean);
    Down(0, kOnGas);
    Down(1, kOnLean);
    Move(0, kOnLean);
    Up(1, kOnLean);
    Up(0, kOnNothing);
    EXPECT_EQ(Heard(), "+gas +lean -lean lean! -gas ") << "sliding off keeps the hold, and loses the click";

    Down(0, kOnGas);
    Down(1, kOnGas);
    Up(0, kOnGas);
    EXPECT_EQ(Heard(), "+gas ") << "the second finger still holds it";
    Up(1, kOnGas);
    EXPECT_EQ(Heard(), "-gas gas! ");

    Input::SetMultiTouch(false);
    Down(0, kOnGas);
    Down(1, kOnLean);
    Up(1, kOnLean);
    EXPECT_EQ(Heard(), "+gas ");
}

TEST_F(Pointers, AHeldButtonIsAlwaysReleasedOnceAndNotClicked) {
    SceneObject& input = SceneObject::Create("Input");
    input.Add<UiInputSystem>();
    const struct {
        const char* name;
        std::function<void(SceneObject& panel)> interrupt;
    } cases[] = {
        {"destroyed", [](SceneObject& panel) { panel.Destroy(); }},
        {"deactivated", [](SceneObject& panel) { panel.SetActive(false); }},
        {"input off", [&](SceneObject&) { input.SetActive(false); }},
        {"focus lost", [](SceneObject&) { Engine::SetFocused(false); }},
    };
    for (const bool byKey : {false, true}) {
        for (const auto& [name, interrupt] : cases) {
            SCOPED_TRACE(testing::Message() << name << (byKey ? ", by key" : ""));
            // The Ref turns empty once the panel is destroyed, and the check at the end of the
            // loop body relies on that.
            const Ref<SceneObject> panel = UiRect::Create(canvas, "Panel").Object();
            AddPad(*panel, "gas", kOnGas).Add<KeyFinger>(std::vector{Key::W});
            byKey ? Press(Key::W, true) : Down(0, kOnGas);
            interrupt(*panel);
            Frames();
            EXPECT_EQ(Heard(), "+gas -gas ");

            // Undoes the interruption, then lifts the finger or key that is still down. The
            // release has already been told, so this late lift must add nothing.
            input.SetActive(true);
            Engine::SetFocused(true);
            byKey ? Press(Key::W, false) : Up(0, kOnGas);
            EXPECT_EQ(Heard(), "");
            if (panel) panel->DestroyNow();
        }
    }
}

TEST_F(Pointers, WhatStopsAFingerStopsAKey) {
    SceneObject& input = SceneObject::Create("Input");
    input.Add<UiInputSystem>();
    SceneObject& panel = UiRect::Create(canvas, "Panel").Object();
    UiGroup& group = panel.Add<UiGroup>();
    SceneObject& gas = AddPad(panel, "gas", kOnGas);
    gas.Add<KeyFinger>(std::vector{Key::Up, Key::W});
    // Flat in depth, yet the unblocked rounds expect both the tap and the key to reach it.
    gas.SetLocalScale({1, 1, 0});
    SceneObject& cover = AddBox(Canvas::Create("Above", 1).Object(), "Cover", kOnGas);
    cover.Add<UiButton>();
    cover.SetActive(false);

    const struct {
        const char* name;
        std::function<void(bool)> block;
    } cases[] = {
        {"image lets touches through", [&](bool on) { gas.Get<UiImage>()->receivesPointer = !on; }},
        {"group lets touches through", [&](bool on) { group.blocksTouches = !on; }},
        {"covered", [&](bool on) { cover.SetActive(on); }},
        {"input off", [&](bool on) { input.SetActive(!on); }},
    };
    for (const auto& [name, block] : cases) {
        // Unblocking second shows that each block can be undone, and leaves nothing blocked for
        // the next case.
        for (const bool blocked : {true, false}) {
            SCOPED_TRACE(name);
            block(blocked);
            Tap(kOnGas);
            Press(Key::Up, true);
            // The cover writes nothing to the log, so it is asked directly whether the key went to
            // it instead of the pad.
            EXPECT_FALSE(cover.Get<UiButton>()->IsPressed());
            Press(Key::Up, false);
            EXPECT_EQ(Heard(), blocked ? "" : "+gas -gas gas! +gas -gas gas! ");
        }
    }
}

TEST_F(Pointers, ATriggerMayRemoveItselfFromItsOwnBinding) {
    PointerTrigger& once = AddPad(canvas, "gas", kOnGas).Add<PointerTrigger>();
    // The callback empties itself, drops its entry and destroys its trigger, then still writes
    // through what it captured, so the running call must keep those captures alive.
    once.Add(On::Down, [&] {
        once.entries.front()->callback.Clear();
        once.Remove(once.entries.front());
        once.Destroy();
        heard += "once ";
    });
    Tap(kOnGas);
    Tap(kOnGas);
    EXPECT_EQ(Heard(), "+gas once -gas gas! +gas -gas gas! ");
}

TEST_F(Pointers, AToggleShowsItsStateAndTellsOnlyOfChanges) {
    UiToggle& toggle = AddBox(canvas, "Toggle").Add<UiToggle>();
    toggle.checkMark = AddBox(toggle.Object(), "Tick");
    toggle.onValueChanged = [&](bool isOn) { heard += isOn ? "on " : "off "; };
    toggle.SetIsOn(false);
    for (const bool isOn : {true, false}) {
        Tap(Vec2(0));
        EXPECT_EQ(toggle.checkMark->IsActive(), isOn);
    }
    toggle.SetIsOn(true, /*notify=*/false);
    toggle.interactable = false;
    Tap(Vec2(0));
    EXPECT_TRUE(toggle.IsOn());
    EXPECT_EQ(Heard(), "on off ");
}

TEST_F(Pointers, SliderFollowsTheFingerWithinItsRange) {
    UiSlider& slider = AddBox(canvas, "Volume", {100, 0}, {400, 100}).Add<UiSlider>();
    slider.maxValue = 8;
    slider.wholeNumbers = true;
    slider.fill = slider.Image();
    slider.handle = UiRect::Create(slider.Object(), "Handle", {});
    std::vector<float> values;
    slider.onValueChanged = [&](float value) { values.push_back(value); };

    // The slider spans x from -100 to 300, so a finger at 0 is a quarter of the way along: 0.25 *
    // 8 = 2.
    Down(0, {0, 0});
    EXPECT_THAT(slider.handle->Object().Position(), IsAbout(0, 0));
    EXPECT_EQ(slider.fill->FillAmount(), 0.25f);
    // At 10 the value is 2.2, which rounds to 2 again and is not reported; 190 gives 5.8, so 6;
    // the last two are held to 8 and 0. A height of 300 is off the slider, which does not matter
    // while the finger is down.
    for (const float x : {10, 190, 900, -900}) Move(0, {x, 300});
    Up(0, {-900, 300});
    slider.interactable = false;
    Tap({200, 0});
    slider.SetValue(3, false);
    EXPECT_THAT(values, testing::ElementsAre(2, 6, 8, 0));
}

/// A view 600 wide over ten pads of 200.
class Scrolling : public Pointers {
protected:
    // The view member declared below is initialized before this body runs, so it can be used here.
    // At rest pad 0 covers x from -300 to -100, pad 1 the middle and pad 2 from 100 to 300.
    Scrolling() {
        view.Object().Add<UiClip>();
        view.content = UiRect::Create(view.Object(), "Content", RectDef::At(Anchor::LeftEdge));
        SceneObject& content = view.content->Object();
        content.Add<LayoutGroup>();
        content.Add<ContentFitter>();
        for (int i = 0; i < 10; ++i) AddPad(content, std::to_string(i), Vec2(0));
        Frames(2);
    }
    // A failed assertion in here ends only this helper, not the test that called it.
    void Settle() {
        Frames();
        ASSERT_TRUE(AdvanceUntil([&] { return !view.IsMoving(); }, 5));
    }

    ScrollView& view = AddBox(canvas, "List", Vec2(0), {600, 200}).Add<ScrollView>();
};

TEST_F(Scrolling, ADragCancelsThePressAndCoastsOn) {
    Down(0, {200, 0});
    Up(0, {195, 0});
    EXPECT_EQ(Heard(), "+2 -2 2! ") << "a wobble is still a tap";

    Down(0, {200, 0});
    for (float x = 180; x >= 60; x -= 20) Move(0, {x, 0});
    // 140 units dragged, out of the 2000 - 600 = 1400 that can scroll, make 0.1.
    EXPECT_NEAR(view.HorizontalPosition(), 0.1f, 1e-4f);
    Up(0, {60, 0});
    EXPECT_EQ(Heard(), "+2 -2 ");
    Settle();
    EXPECT_GT(view.HorizontalPosition(), 0.2f);
}

TEST_F(Scrolling, SpringsBackFromItsEnds) {
    // Starts at a value that none of the checks below accept, so a callback that never comes is
    // noticed.
    float reported = 0.5f;
    view.onValueChanged = [&](Vec2 position) { reported = position.x; };
    Down(0, {0, 0});
    Move(0, {500, 0});
    EXPECT_LT(reported, 0);
    Up(0, {500, 0});
    Settle();
    EXPECT_EQ(reported, 0);

    Input::Wheel(Canvas::ToScreen({0, 0}), -20);
    Settle();
    EXPECT_EQ(reported, 1);
}

TEST_F(Scrolling, AnUprightListStartsAtItsTopAndFollowsOnlyUpAndDown) {
    view.axis = view.content->Object().Get<LayoutGroup>()->def.axis = UiAxis::Vertical;
    view.content->Object().Get<ContentFitter>()->fitHeight = true;
    Frames(2);
    EXPECT_EQ(view.VerticalPosition(), 1);
    Tap(Vec2(0));
    Down(0, {0, -90});
    Move(0, {250, 90});
    // The content is 2000 high in a view of 200, so moving 180 of the 1800 takes 0.1 off the 1
    // that stands for the top. The 250 sideways counts for nothing.
    EXPECT_NEAR(view.VerticalPosition(), 0.9f, 1e-4f);
    Up(0, {250, 90});
    view.SetVerticalPosition(0);
    Tap(Vec2(0));
    EXPECT_EQ(Heard(), "+0 -0 0! +0 -0 +9 -9 9! ");
}

TEST_F(Scrolling, OnlyWhatIsInViewCanBeTouched) {
    // Pad 3 lies at 400, but the view ends at 300 and clips it.
    Tap({400, 0});
    EXPECT_EQ(Heard(), "");
    view.SetHorizontalPosition(1);
    Tap({200, 0});
    EXPECT_EQ(Heard(), "+9 -9 9! ");

    const Ref<SceneObject> hidden = UiQuery::FindControl("1");
    UiQuery::ScrollIntoView(*hidden);
    EXPECT_EQ(UiQuery::TargetAt(UiQuery::ScreenPoint(*hidden)), hidden);
}

}  // namespace
