#pragma once

#include <optional>
#include <vector>

#include "platform/core/Math.h"
#include "platform/scene/Component.h"

/// Looks along its object's z axis.
class Camera : public Component {
public:
    /// An overlay camera stands for the UI's view: it draws no scene and is never the main camera.
    enum class Kind { Scene, Overlay };

    explicit Camera(Kind cameraKind = Kind::Scene) : kind(cameraKind) {}

    /// The live scene camera that was enabled last, or empty.
    static Ref<Camera> Main();

    const Kind kind;
    float fieldOfView = 60;  ///< from top to bottom
    float nearClip = 0.3f;
    float farClip = 1500;
    /// Shown where the scene has no `Environment`.
    Color background = Color::Hex(0x10162B);
    /// The overlay cameras that belong to this one's picture.
    std::vector<Ref<Camera>> stack;

    /// The size of its picture on the screen.
    Vec2i PixelSize() const;
    Mat4 View() const;
    Mat4 Projection(float aspect) const;
    /// Where a point shows, from (0, 0) at the screen's lower left to (1, 1). Empty when it is behind the camera.
    std::optional<Vec2> WorldToViewport(Vec3 point) const;
    /// The same in canvas units.
    std::optional<Vec2> WorldToCanvas(Vec3 point) const;

private:
    void OnEnable() override;
    void OnDisable() override;
};
