/*
 * Renders small scenes and checks the colours of chosen pixels. A test builds its scene, calls
 * Draw to capture a picture, and then reads it through At, AtWorld or Coverage, which see only
 * what the last Draw captured. Places are given in canvas units or world coordinates, so that the
 * expected colours can be worked out from the layout. The screen is a third of the canvas's size,
 * which makes one pixel three units wide.
 */
#include "platform/UiTest.h"
#include "platform/physics/Body.h"
#include "platform/physics/Collider.h"
#include "platform/render/Camera.h"
#include "platform/render/Environment.h"
#include "platform/render/Light.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Renderer.h"
#include "platform/render/Texture.h"
#include "platform/ui/UiText.h"

namespace {

constexpr Color kRed = Color::Hex(0xFF0000), kGreen = Color::Hex(0x00FF00), kBlue = Color::Hex(0x0000FF);

bool IsClose(Color a, Color b) {
    // Alpha is left out, and the small distance absorbs rounding in the renderer.
    return glm::length(Vec3(a.r - b.r, a.g - b.g, a.b - b.b)) < 0.03f;
}

class UiPicture : public UiTest {
protected:
    UiPicture() {
        Screen::SetSize({640, 360});
        camera.background = kBlack;
        // The canvas needs a frame to take up the new screen size before anything is placed or
        // converted.
        Frames();
    }

    void Draw() { picture = Renderer::Capture(); }
    Color At(Vec2 canvasPoint) const {
        const Vec2i pixel(Canvas::ToScreen(canvasPoint));
        // Screen y counts up from the bottom and picture rows count down from the top, hence the
        // flip.
        return picture.At(pixel.x, picture.size.y - 1 - pixel.y);
    }
    Color AtWorld(Vec3 point) const { return At(camera.WorldToCanvas(point).value()); }
    /// The share of `area` that has that colour.
    float Coverage(const Rect& area, Color color) const {
        int all = 0, matching = 0;
        // Steps of 3 units take about one sample for each pixel. The area must not be empty, or
        // the share would be 0 / 0.
        for (float y = area.y; y < area.y + area.height; y += 3) {
            for (float x = area.x; x < area.x + area.width; x += 3, ++all) matching += IsClose(At({x, y}), color);
        }
        return static_cast<float>(matching) / all;
    }
    static UiImage& AddImage(SceneObject& parent, Vec2 at, Vec2 size, Color color) {
        UiImage& image = *AddBox(parent, "Image", at, size).Get<UiImage>();
        image.color = color;
        return image;
    }

    Camera& camera = SceneObject::Create("Camera").Add<Camera>();
    Image picture;
};

SceneObject& AddBlock(const char* name, Vec3 position, Vec3 size, std::uint32_t rgb) {
    SceneObject& block = SceneObject::Create(name);
    block.SetPosition(position);
    block.Add<MeshRenderer>(MeshBuilder().Use(rgb).Box(Vec3(0), size).Build());
    // The collider has the size of the mesh, so that a block rests where it is seen to rest. It
    // stays put unless the caller adds a RigidBody.
    block.Add<BoxCollider>(size);
    return block;
}

TEST_F(UiPicture, ShowsTextAndAButtonOverALitPhysicsScene) {
    camera.Object().SetPosition({0, 6, -9});
    camera.Object().SetEuler({25, 0, 0});
    SceneObject& sun = SceneObject::Create("Sun");
    // The light falls at 45 degrees towards +x, so the crate, 2 high with its side at x = 1,
    // throws a shadow as far as x = 3.
    sun.SetEuler({45, 90, 0});
    sun.Add<Light>();
    sun.Add<Environment>();
    AddBlock("Ground", {0, -0.5f, 0}, {30, 1, 20}, 0x6DBE45);
    AddBlock("Crate", {0, 5, 0}, Vec3(2), 0xD8402F).Add<RigidBody>();

    UiImage& button = AddImage(canvas, {600, -350}, {500, 200}, Color::Hex(0xFF8A1E));
    button.style = {.radius = 60, .outline = 9};
    button.Object().Add<UiButton>();
    UiRect::Create(button.Object(), "Label")
        .Object()
        .Add<UiText>("GO", TextStyle{.size = 140, .outline = 12, .outlineColor = kBlue});
    // The crate has to fall 4 units, from a centre at 5 to one at 1, and settle.
    Advance(3);
    Draw();
    EXPECT_TRUE(picture.WritePng(Engine::AssetPath("../ui-picture.png")));

    // The first point lies on the front face of the crate at rest; the others lie on the ground at
    // either side of it, with x = 2 inside the shadow.
    const Color crate = AtWorld({0, 0.5f, -1}), lit = AtWorld({-2, 0, 0}), shaded = AtWorld({2, 0, 0});
    EXPECT_GT(crate.r, 2 * crate.g) << "the crate has come to rest on the ground";
    EXPECT_LT(shaded.g, 0.85f * lit.g) << "and casts a shadow";
    EXPECT_TRUE(IsClose(At({400, -350}), button.color));
    // The button's left edge is at 350, so 354 lies within its outline of 9 units.
    EXPECT_TRUE(IsClose(At({354, -350}), kBlack));
    // This point is 4 units in from both edges, but about 79 from the centre of the corner's arc,
    // whose radius is 60.
    EXPECT_GT(At({354, -446}).g, 0.4f) << "the ground shows past the rounded corner";
    const Rect letters{490, -410, 220, 120};
    EXPECT_NEAR(Coverage(letters, kWhite), 0.3f, 0.1f);
    EXPECT_NEAR(Coverage(letters, kBlue), 0.3f, 0.15f);
}

TEST_F(UiPicture, HonoursOrderOpacityClipsFillsAndTextures) {
    // The red image is made before the green one, so only the order of its canvas can put it on
    // top.
    AddImage(Canvas::Create("Above", 1).Object(), {-800, 300}, Vec2(100), kRed);
    AddImage(canvas, {-800, 300}, Vec2(200), kGreen);

    UiImage& large = AddImage(canvas, {500, 0}, {800, 1000}, kWhite);
    large.Object().Add<UiGroup>().alpha = 0.5f;

    UiImage& window = AddImage(canvas, {-500, 300}, Vec2(100), kClear);
    window.Object().Add<UiClip>();
    // The child is twice as wide as its window and would reach -600; the clip must cut it at -550.
    AddImage(window.Object(), Vec2(0), Vec2(200), kBlue);

    // A quarter of 200 units fills from -900 to -850, between the two points sampled below.
    AddImage(canvas, {-800, 0}, Vec2(200), kRed).SetFillAmount(0.25f);
    UiImage& dial = AddImage(canvas, {-500, 0}, Vec2(200), kRed);
    dial.fillMode = FillMode::Radial;
    // The quarter that is swept is the upper right one, right into the corner of the square.
    dial.SetFillAmount(0.25f);

    Image flag = Image::Filled({1, 16}, kBlue);
    // Row 0 is the top of an image, so green belongs in the upper half.
    for (int y = 0; y < 8; ++y) flag.Set(0, y, kGreen);
    AddImage(canvas, {-800, -300}, Vec2(200), kWhite).texture = Texture::FromImage(flag);
    Draw();

    const struct {
        const char* what;
        Vec2 at;
        Color color;
    } cases[] = {
        {"higher canvas", {-800, 300}, kRed},
        {"lower canvas", {-880, 300}, kGreen},
        {"inside clip", {-540, 300}, kBlue},
        {"outside clip", {-560, 300}, kBlack},
        {"filled", {-860, 0}, kRed},
        {"unfilled", {-840, 0}, kBlack},
        {"swept", {-410, 90}, kRed},
        {"unswept", {-450, -50}, kBlack},
        {"texture's top", {-800, -250}, kGreen},
        {"texture's foot", {-800, -350}, kBlue},
    };
    for (const auto& [what, at, color] : cases) EXPECT_TRUE(IsClose(At(at), color)) << what;
    // Half-transparent pieces that overlapped would show a brighter line there, and a gap would
    // show a darker one.
    EXPECT_EQ(Coverage({104, -496, 792, 992}, kWhite.Shade(0.5f)), 1)
        << "a large box is drawn in pieces, without seams";
}

TEST_F(UiPicture, TheMipLimitTakesTheFineDetailOutOfAPicture) {
    Image bars = Image::Filled({8, 8}, kBlack);
    // The even columns are white in each row. The point sampled below lies in the middle of column
    // 4.
    for (int i = 0; i < 64; i += 2) bars.Set(i % 8, i / 8, kWhite);
    AddImage(canvas, Vec2(0), Vec2(800), kWhite).texture = Texture::FromImage(bars);
    // One level down, a white and a black column average to 0.5. A limit of 9 is more than an 8 by
    // 8 picture has levels and must still draw the average. The final 0 shows that the detail
    // comes back, and leaves the setting as it began.
    const std::pair<int, float> cases[] = {{0, 1}, {1, 0.5f}, {9, 0.5f}, {0, 1}};
    for (const auto& [limit, brightness] : cases) {
        Renderer::SetMipLimit(limit);
        Draw();
        EXPECT_NEAR(At({50, 0}).g, brightness, 0.05f) << limit;
    }
}

}  // namespace
