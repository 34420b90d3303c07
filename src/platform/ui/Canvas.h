#pragma once

#include "platform/ui/UiRect.h"

/// The root of a tree of UI objects. It covers the screen: `Screen::CanvasSize()` units about the world's origin.
/// Within a canvas, later siblings and children are drawn over, and touched before, earlier ones.
class Canvas : public Component {
public:
    /// A new object with a canvas. Higher sort orders lie on top.
    static Canvas& Create(std::string name, int sortOrder = 0, SceneObject* parent = nullptr);
    /// The live ones, lowest first.
    static std::vector<Ref<Canvas>> All();

    static Vec2 FromScreen(Vec2 pixel);
    static Vec2 ToScreen(Vec2 point);

    int sortOrder = 0;

private:
    void OnEnable() override;
    void OnUpdate() override;
    void OnDisable() override;
    void OnAppFocus(bool focused) override;
    void FitScreen();
};

/// Keeps its object's rectangle on the part of the screen that no notch hides. Its parent covers the screen.
class SafeArea : public Component {
public:
    /// A new child of `parent` that is fitted already.
    static SceneObject& Create(SceneObject& parent, std::string name = "SafeArea");

private:
    void OnUpdate() override;
    void Fit();
};

/// Opacity and touchability of an object and all below it. As with images, being transparent does not stop touches.
class UiGroup : public Component {
public:
    float alpha = 1;
    bool blocksTouches = true;  ///< when false, touches pass through
};

/// Hides whatever of the object's children lies outside its rectangle, from the eye and from touches.
class UiClip : public Component {};
