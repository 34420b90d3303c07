/*
 * Registers scene cameras and maps world points to the screen by way of `View`, `Projection` and
 * the screen's size.
 */
#include "platform/render/Camera.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/matrix.hpp>

#include "platform/device/Screen.h"
#include "platform/render/Live.h"
#include "platform/scene/SceneObject.h"

Ref<Camera> Camera::Main() {
    return Live<Camera>::Latest();
}

Vec2i Camera::PixelSize() const {
    return Screen::Size();
}

Mat4 Camera::View() const {
    return glm::inverse(Compose(Object().Position(), Object().Rotation()));
}

Mat4 Camera::Projection(float aspect) const {
    return glm::perspectiveLH_NO(Radians(fieldOfView), aspect, nearClip, farClip);
}

std::optional<Vec2> Camera::WorldToViewport(Vec3 point) const {
    const Vec2 pixels = PixelSize();
    const Vec4 clip = Projection(pixels.x / pixels.y) * View() * Vec4(point, 1);
    // In a perspective projection w is the depth ahead of the camera, so at zero or less the
    // division below would fail or mirror the point.
    if (clip.w <= 0) return std::nullopt;
    // Dividing by w gives −1 to 1, which becomes 0 to 1: an x of 0.5 lands at 0.75.
    return Vec2(clip) / clip.w * 0.5f + 0.5f;
}

std::optional<Vec2> Camera::WorldToCanvas(Vec3 point) const {
    const std::optional<Vec2> viewport = WorldToViewport(point);
    if (!viewport) return std::nullopt;
    // Canvas positions count from the centre: on a canvas 800 wide, a viewport x of 1 gives 400.
    return (*viewport - 0.5f) * Screen::CanvasSize();
}

void Camera::OnEnable() {
    if (kind == Kind::Scene) Live<Camera>::Add(*this);
}

void Camera::OnDisable() {
    Live<Camera>::Remove(*this);
}
