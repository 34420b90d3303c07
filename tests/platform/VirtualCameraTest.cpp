/*
 * Checks how virtual cameras steer the real one. Tests place virtual cameras, the director on the
 * eye chooses among them, and after some frames the eye's own position shows the result.
 */
#include "platform/camera/VirtualCamera.h"

#include "platform/render/Camera.h"
#include "platform/spline/Spline.h"
#include "support/EngineTest.h"

namespace {

class VirtualCameraTest : public EngineTest {
protected:
    static VirtualCamera& CameraAt(Vec3 position) {
        SceneObject& object = SceneObject::Create("view");
        object.SetPosition(position);
        return object.Add<VirtualCamera>();
    }

    SceneObject& eye = SceneObject::Create("eye");
    Camera& camera = eye.Add<Camera>();
    CameraDirector& director = eye.Add<CameraDirector>();
};

TEST_F(VirtualCameraTest, FramesItsTargetFromTheRailsUntilTheyAreStopped) {
    SceneObject& target = SceneObject::Create("target");
    VirtualCamera& view = CameraAt({});
    view.dolly.path = SceneObject::Create("rails").Add<Spline>();
    view.dolly.path->SetPoints({{0, 0, 0}, {-100, 0, 0}});
    view.follow = view.lookAt = target;
    view.followOffset = {10, 4, 0};
    view.screenPosition = {-0.4f, -0.2f};
    target.SetPosition({-30, 2, 0});
    Frames();
    // The rails run towards -x, which makes +z their right: the offset puts the eye 10 to that
    // side and 4 above the target's height of 2.
    EXPECT_LT(glm::distance(eye.Position(), Vec3(-30, 6, 10)), 0.01f);
    // Screen positions run from -1 to 1 and viewport ones from 0 to 1, so -0.4 becomes 0.5 - 0.2 =
    // 0.3.
    EXPECT_LT(glm::distance(*camera.WorldToViewport(target.Position()), Vec2(0.3f, 0.4f)), 0.001f);

    view.dolly.autoFollow = false;
    target.SetPosition({-50, 2, 0});
    Frames();
    EXPECT_NEAR(eye.Position().x, -30, 0.01f);
}

TEST_F(VirtualCameraTest, GlidesToTheCameraOfHigherPriority) {
    VirtualCamera& far = CameraAt({10, 0, 0});
    CameraAt({0, 0, 0});
    Frames();
    // Both priorities are equal, and the camera made later wins.
    EXPECT_EQ(eye.Position().x, 0);
    far.priority = 15;
    Advance(0.5);
    // The blend takes about a second: halfway it is near 5, and after 1.1 seconds it must stand
    // exactly at 10.
    EXPECT_NEAR(eye.Position().x, 5, 0.1f);
    Advance(0.6);
    EXPECT_EQ(eye.Position().x, 10);
}

}  // namespace
