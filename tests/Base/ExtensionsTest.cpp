/*
 * Exercises helpers for particles, dates, numbers, colours, child lists and screenshots in small
 * scenes. The tests build the objects they need, move time on by hand with Frames or Advance, and
 * then read back positions, texts, references or files. Nothing carries over in the fixture's
 * members, as each test gets a new fixture object.
 */
#include "Base/CameraTakeScreenShot.h"
#include "Base/ColorExtend.h"
#include "Base/DateTimeConverter.h"
#include "Base/ObjectPool.h"
#include "Base/ParticleLockAt.h"
#include "Base/TextExtension.h"
#include "Base/TransformExtend.h"
#include "platform/device/Screen.h"
#include "platform/render/Camera.h"
#include "platform/ui/UiRect.h"
#include "platform/ui/UiText.h"
#include "support/EngineTest.h"

using Extensions = EngineTest;

TEST_F(Extensions, ParticlesAreDrawnOntoTheTargetInTheirLastSecond) {
    SceneObject& effect = SceneObject::Create("Effect");
    ParticleSystem& system = effect.Add<ParticleSystem>(ParticleSettings{.startLifetime = 5});
    ParticleLockAt& homing = effect.Add<ParticleLockAt>();
    homing.target = SceneObject::Create("Counter");
    homing.target->SetPosition({100, 40, 0});
    int arrivals = 0;
    // Counts only reports made with all four particles still there, so both arrivals must be told
    // before either is removed.
    homing.OnEmitDone.Add([&](int alive) { arrivals += alive == 4; });
    const auto particle = [](Vec3 at, float life) {
        // The extra frame makes up for the one that Frames takes off, so `life` is what remains
        // when the positions are checked.
        return Particle{.position = at, .lifetime = 5, .remainingLife = life + static_cast<float>(kFrame)};
    };
    system.Particles() = {particle({0, 0, 0}, 3), particle({0, 0, 0}, 0.5f), particle({0, 0, 0}, 0.09f),
                          particle({100, 40.02f, 0}, 3)};
    Frames();
    EXPECT_EQ(system.Particles()[0].position, Vec3(0));
    // Half of the last second is left, hence half of the way from the origin to (100, 40).
    EXPECT_NEAR(glm::distance(system.Particles()[1].position, Vec3(50, 20, 0)), 0, 0.01f);
    // One arrives by time, with 0.09 s left, the other by nearness, 0.02 units away with 3 s to
    // live. The next frame removes both.
    EXPECT_EQ(arrivals, 2);
    Frames();
    EXPECT_EQ(system.Particles().size(), 2u);
}

TEST_F(Extensions, CountDownsAndDates) {
    // At 3600 the hours appear. Whole days drop out, so 86,465 seconds read as 01:05, and a moment
    // that has come or gone gives an empty text.
    const std::pair<double, const char*> cases[] = {
        {3599, "59:59"}, {3600, "01:00:00"}, {86'400 + 65, "01:05"}, {0, ""}, {-5, ""}};
    for (const auto& [seconds, text] : cases) {
        EXPECT_EQ(DateTimeConverter::ToCountDown(DateTime::Now().AddSeconds(seconds)), text);
    }
    // Ticks are 100 ns from the start of year 1: 730,119 days of 864,000,000,000 ticks each.
    EXPECT_EQ(DateTimeConverter::ToDateTime("2000-01-01").ticks, 630'822'816'000'000'000);
    // The round trip needs a clock that stands still between the calls and a text that loses
    // nothing of it.
    EXPECT_EQ(DateTimeConverter::ToDateTime(DateTime::Now().ToString()), DateTime::Now());
    // Ticks of 0 mark failure, also for well-formed texts that name no real time, such as 30
    // February or hour 25.
    for (const char* text : {"", "soon", "02/30/2026", "2026-01-01 25:00:00"}) {
        EXPECT_EQ(DateTimeConverter::ToDateTime(text).ticks, 0) << text;
    }
}

TEST_F(Extensions, NumbersAndColoursAsText) {
    // 2.5 goes up to 3 and not to the even 2, and -0.2 loses its sign with its digits. A 0 forces
    // a digit while # allows one, so 1.5 becomes 1.50; other characters are copied.
    const struct {
        double value;
        const char *format, *text;
    } cases[] = {{0, "#0", "0"},
                 {2.5, "#0", "3"},
                 {-0.2, "#0", "0"},
                 {7, "x00", "x07"},
                 {-1234567, "#,##0", "-1,234,567"},
                 {1.5, "0.00# s", "1.50 s"}};
    for (const auto& [value, format, text] : cases) EXPECT_EQ(TextExtension::FormatNumber(value, format), text);
    // 51 is 0x33, the last two digits.
    EXPECT_EQ(ColorExtend::ConverterColor(Color::Hex(0xFF8001), 51), "FF800133");
    EXPECT_EQ(ColorExtend::ConverterColor(kClear, -1), "FFFFFFFF");
}

TEST_F(Extensions, ANewCountCompletesTheOneUnderWay) {
    UiText& label = UiRect::Create(SceneObject::Create("Root"), "Label").Object().Add<UiText>();
    int done = 0;
    TextExtension::DONumber(label, 0, 100, [&] { ++done; });
    Advance(0.2);
    // The second count starts while the first is running, so the first must jump to its end and
    // report: the text is 100 at once, and `done` reaches 2 in the end.
    TextExtension::DONumber(label, 100, 250, [&] { ++done; });
    EXPECT_EQ(label.Text(), "100");
    Advance(1);
    EXPECT_EQ(label.Text(), "250");
    EXPECT_EQ(label.Object().LocalScale(), Vec3(1));
    EXPECT_EQ(done, 2);
}

TEST_F(Extensions, ClearingChildrenKeepsPooledOnesAndDestroysTheRest) {
    const Template row{"Row", [](SceneObject&) {}};
    SceneObject& list = SceneObject::Create("List");
    const Ref<SceneObject> pooled = Base::ObjectPool::Spawn(row, &list);
    const Ref<SceneObject> plain = list.AddChild("Plain");
    TransformExtend::ClearChild(list);
    Frames();
    EXPECT_EQ(list.ChildCount(), 0);
    // The reference turns false because its object is gone, whereas the pooled one outlives the
    // list and is handed out again by the next Spawn.
    EXPECT_FALSE(plain);
    EXPECT_EQ(&Base::ObjectPool::Spawn(row, &list), pooled.Get());
    EXPECT_TRUE(pooled->IsActive());
}

TEST_F(Extensions, AScreenshotIsScaledUpAndItsNameIsNeverAPath) {
    Screen::SetSize({64, 36});
    SceneObject& object = SceneObject::Create("Camera");
    CameraTakeScreenShot& tool = object.Add<CameraTakeScreenShot>();
    tool.cameraMain = object.Add<Camera>();
    Frames();
    // The slash becomes an underscore, which keeps the file in the data folder.
    EXPECT_EQ(tool.SaveScreenshotToPersistentData("../bike.png"), dataDir.Path() + "/.._bike.png");
    // A PNG has its width and height at byte 16, four bytes each with the highest first: 1 × 256
    // and 144, four times the screen's 64 × 36. The list of characters keeps the zero bytes, which
    // a literal would end at.
    const std::string sizeInHeader{0, 0, 1, 0, 0, 0, 0, static_cast<char>(144)};  // 256 × 144
    EXPECT_EQ(dataDir.Read(".._bike.png").substr(16, 8), sizeInHeader);
}
