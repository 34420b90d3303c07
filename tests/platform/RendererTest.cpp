/*
 * Renders small scenes at 160 by 90 and checks the colours of single pixels. SetStage builds the
 * stage and its camera; a test adds models, then either captures a picture and picks pixels by
 * hand or lets SeenAt project a world point through the camera. Glowing paints give known colours
 * in scenes that have no light.
 */
#include "platform/render/Renderer.h"

#include "platform/device/Screen.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/PostProcess.h"
#include "platform/scene/SceneObject.h"
#include "support/EngineTest.h"

namespace {

constexpr Color kRed{1, 0, 0}, kGreen{0, 1, 0}, kBlue{0, 0, 1};

MeshRef Cube(Paint paint) {
    return MeshBuilder().Use(paint).Box(Vec3(0), Vec3(2)).Build();
}

testing::AssertionResult Near(Color seen, Color expected) {
    const Color off = seen - expected;
    // Alpha is left out, and each channel may be off by just under 0.05, about 12 steps of 255.
    if (std::max({std::abs(off.r), std::abs(off.g), std::abs(off.b)}) < 0.05f) return testing::AssertionSuccess();
    return testing::AssertionFailure() << "saw " << seen.r << ", " << seen.g << ", " << seen.b;
}

/// A camera at the origin that looks along z at a black background.
class RendererTest : public EngineTest {
protected:
    RendererTest() { SetStage(); }

    // Kept apart from the constructor because a test that restarts the engine has to build the
    // stage again.
    void SetStage() {
        Screen::SetSize({160, 90});
        stage = SceneObject::Create("Stage");
        camera = stage->AddChild("Camera").Add<Camera>();
        camera->background = kBlack;
    }

    // Each call renders anew, so it sees changes made since the last one. Viewport y grows upwards
    // and image rows downwards, hence the 1 - y: a point 0.75 up lands near row 22 of 90. A point
    // that has no place in the viewport makes value() throw.
    Color SeenAt(Vec3 point) const {
        const Image picture = Renderer::Capture();
        const Vec2 place = camera->WorldToViewport(point).value();
        return picture.At(place.x * picture.size.x, (1 - place.y) * picture.size.y);
    }

    Ref<SceneObject> stage;
    Ref<Camera> camera;
};

TEST_F(RendererTest, ShowsXToTheRightYUpAndNearFrontsOverFarOnes) {
    const MeshRef faced = MeshBuilder().Use(Paint(kGreen).Glowing()).Panel(Vec3(0), {3, 3}, -kForward).Build();
    AddModel(*stage, "Near", faced, {5, 2.5f, 9});
    // Almost on the line from the camera through Near, 7/13 = 0.54 against 5/9 = 0.56, so Near
    // must hide it.
    AddModel(*stage, "Far", Cube(Paint(kRed).Glowing()), {7, 3.5f, 13});
    // A negative scale reverses the winding of the triangles, and the panel must still count as
    // facing the camera.
    AddModel(*stage, "Mirrored", faced, {-5, 2.5f, 9}).Object().SetLocalScale({-1, 1, 1});
    AddModel(*stage, "TurnedAway", faced, {5, -2.5f, 9}).Object().SetEuler({0, 180, 0});

    const Image picture = Renderer::Capture();
    EXPECT_TRUE(Near(picture.At(123, 23), kGreen));
    EXPECT_TRUE(Near(picture.At(37, 23), kGreen));
    EXPECT_TRUE(Near(picture.At(123, 67), kBlack));
}

TEST_F(RendererTest, ASkinRepaintsEveryJointAndAnOwnMaterialLeavesTheSharedOneAlone) {
    const MaterialRef skin = MakeMaterial({.name = "Skin", .palette = {kRed, kGreen}, .glow = 1});
    auto& figure = stage->AddChild("Figure").Add<SkinnedRenderer>();
    SceneObject& arm = stage->AddChild("Arm", {0, 0, 10});
    figure.AddPart(arm, Cube(Paint::Slot(1)));
    figure.material = skin;
    MeshRenderer& other = AddModel(*stage, "Other", Cube(Paint::Slot(0)), {-5, 0, 10}, skin);
    // This must change a private copy: the figure still uses the shared skin and has to stay
    // green.
    other.OwnMaterial().palette = {kBlue, kBlue};
    arm.SetPosition({5, 0, 10});

    EXPECT_TRUE(Near(SeenAt({5, 0, 10}), kGreen));
    EXPECT_TRUE(Near(SeenAt({-5, 0, 10}), kBlue));
    EXPECT_EQ(other.OwnMaterial().name, "Skin (Instance)");
}

TEST_F(RendererTest, WhatIsOutOfViewStillCastsAShadowUntilShadowsAreSwitchedOff) {
    AddModel(*stage, "Floor", MeshBuilder().Use(0xAAAAAA).Panel({0, -3, 10}, {40, 20}, kUp).Build());
    // At height 15 and depth 8 it is far above what the camera sees, but straight over the point
    // beneath.
    AddModel(*stage, "Overhead", Cube(kWhite), {0, 15, 8});
    Light& sun = stage->AddChild("Sun").Add<Light>();
    sun.Object().SetEuler({90, 0, 0});
    const Vec3 beneath{0, -3, 8}, beside{4, -3, 8};

    const Color lit = SeenAt(beside);
    EXPECT_LT(SeenAt(beneath).r, lit.r * 0.75f);
    sun.shadows = Shadows::None;
    EXPECT_TRUE(Near(SeenAt(beneath), lit));
    EXPECT_TRUE(Near(SeenAt(beside), lit)) << "the floor shaded itself";
}

TEST_F(RendererTest, TheFringePartsColoursAtAnEdgeOnlyWhileItIsOn) {
    AddModel(*stage, "Slab", Cube(Paint(kWhite).Glowing()), {7, 3, 10});
    const auto hasColor = [] {
        const Image picture = Renderer::Capture();
        // The bytes run red, green, blue, alpha. White on black has red equal to blue everywhere,
        // so a gap above 40 comes from the fringe.
        for (std::size_t i = 0; i < picture.rgba.size(); i += 4) {
            if (std::abs(picture.rgba[i] - picture.rgba[i + 2]) > 40) return true;
        }
        return false;
    };
    PostProcess& effects = stage->Add<PostProcess>();
    EXPECT_FALSE(hasColor());
    effects.colorFringe = true;
    EXPECT_TRUE(hasColor());
}

TEST_F(RendererTest, TheOverlayNeedsNoSceneButACamerasOwnPictureHasItOnlyWhenStacked) {
    int overlays = 0;
    Renderer::SetOverlay([&](Vec2i) { ++overlays; });
    stage->AddChild("Burst", {480, 270, 0})
        .Add<ParticleSystem>(
            ParticleSettings{.shape = ParticleShape::Confetti, .overUi = true, .startSize = 400, .colors = {kRed}})
        .Emit(1);

    // The pixel is three quarters across and a quarter down, the same spot as 120, 22 in the 160
    // by 90 capture further on.
    EXPECT_TRUE(Near(Renderer::Capture(*camera, {320, 180}).At(240, 45), kBlack));
    EXPECT_EQ(overlays, 0);
    camera->stack.push_back(stage->AddChild("Ui").Add<Camera>(Camera::Kind::Overlay));
    EXPECT_TRUE(Near(Renderer::Capture(*camera, {320, 180}).At(240, 45), kRed));
    camera->Object().SetActive(false);
    EXPECT_FALSE(Camera::Main());
    EXPECT_TRUE(Near(Renderer::Capture().At(120, 22), kRed));
    EXPECT_EQ(overlays, 2);
}

TEST_F(RendererTest, ADeferredMeshIsModelledOnceWhenItComesIntoViewAndOutlastsTheRun) {
    int modelled = 0;
    const auto recipe = [&](MeshBuilder& m) {
        ++modelled;
        m.Append(*Cube(Paint(kGreen).Glowing()));
    };
    // The bounds are given up front, so the mesh can be found out of view without running the
    // recipe.
    const MeshRef mesh = Mesh::Deferred(recipe, Bounds{Vec3(-1), Vec3(1)});
    SceneObject& object = AddModel(*stage, "Behind", mesh, {0, 0, -10}).Object();
    Renderer::Capture();
    EXPECT_EQ(modelled, 0);
    object.SetPosition({0, 0, 10});
    EXPECT_TRUE(Near(SeenAt({0, 0, 10}), kGreen));

    Restart();
    SetStage();
    AddModel(*stage, "Again", mesh, {3, 0, 10});
    EXPECT_TRUE(Near(SeenAt({3, 0, 10}), kGreen));
    EXPECT_EQ(modelled, 1);
}

TEST_F(RendererTest, APictureSurvivesItsFileAndAFailedWriteSaysSo) {
    // Uneven sides, half alpha and one odd pixel let swapped axes, swapped channels or lost alpha
    // show.
    Image picture = Image::Filled({3, 2}, kBlue.WithAlpha(0.5f));
    picture.Set(2, 0, kRed);
    const std::string path = dataDir.Path() + "/picture.png";
    ASSERT_TRUE(picture.WritePng(path));
    EXPECT_EQ(Image::Read(path).value().rgba, picture.rgba);

    // On Linux this device opens normally, but every write to it fails for want of room.
    EXPECT_FALSE(picture.WritePng("/dev/full"));
    dataDir.Write("picture.png", "not a picture");
    EXPECT_FALSE(Image::Read(path));
}

}  // namespace
