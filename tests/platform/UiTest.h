/*
 * Gives interface tests a canvas, boxes to touch and fingers to touch them with. Finger positions
 * are converted from canvas units to screen coordinates, so tests use the same numbers for placing
 * a box and for pressing it.
 */
#pragma once

#include <gmock/gmock.h>

#include "platform/device/Screen.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiControls.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiQuery.h"
#include "support/EngineTest.h"

MATCHER_P2(IsAbout, x, y, "") {
    *result_listener << "which is (" << arg.x << ", " << arg.y << ")";
    // Converting to Vec2 lets the matcher take a Vec3 as well, whose z is ignored.
    return glm::distance(Vec2(arg), Vec2(x, y)) < 0.01f;
}

/// An empty canvas, and fingers that are placed in canvas units.
class UiTest : public EngineTest {
protected:
    /// A box that stops touches.
    static SceneObject& AddBox(SceneObject& parent, const std::string& name, Vec2 at = Vec2(0), Vec2 size = Vec2(200)) {
        SceneObject& box = UiRect::Create(parent, name, RectDef::At(Anchor::Centre, at, size)).Object();
        box.Add<UiImage>().receivesPointer = true;
        return box;
    }

    void Down(int finger, Vec2 at) { Feed(Input::FingerDown, finger, at); }
    void Move(int finger, Vec2 to) { Feed(Input::FingerMove, finger, to); }
    void Up(int finger, Vec2 at) { Feed(Input::FingerUp, finger, at); }
    void Tap(Vec2 at) {
        Down(0, at);
        Up(0, at);
    }

    SceneObject& canvas = Canvas::Create("Canvas").Object();

private:
    void Feed(void (*report)(int, Vec2), int finger, Vec2 at) {
        report(finger, Canvas::ToScreen(at));
        // Each report gets a frame of its own, so a tap is pressed in one frame and released in a
        // later one.
        Frames();
    }
};
