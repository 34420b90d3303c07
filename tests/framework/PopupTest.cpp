/*
 * Shows and closes popup groups while simulated time runs, then checks which instances hang under
 * the canvas, where they sit, how opaque they are and which callbacks were raised. The fixture
 * builds element descriptions and gives them either to a bare SmallPopup or to a PopupManager
 * catalogue. Both spawn their instances under the shared `root`, so its children are the main
 * thing observed. A test normally shows, advances beyond the 0.2 s effects, closes and advances
 * again, because the effects play out over several frames.
 */
#include "framework/GUIManager.h"
#include "framework/PopupManager.h"
#include "framework/SmallPopup.h"
#include "platform/device/Screen.h"
#include "platform/time/Time.h"
#include "platform/ui/Canvas.h"
#include "support/EngineTest.h"

using namespace ZorvGame::Ultilities;

namespace {

const Vec2 kSize{600, 400};
const Vec2 kHome{40, 300};

Settings Fade(float to, float seconds = 0.2f) {
    return {.type = EFFECT::Fade, .fadeTo = to, .timeFade = seconds};
}

Settings Slide(MOVEEFFECT side) {
    return {.moveType = side, .timeMove = 0.2f};
}

class Popup : public EngineTest {
protected:
    /// Fades in and out. Its instances are named after it.
    PopupData Element(const std::string& name) {
        // The template itself rests at kHome, so that is where an instance belongs once its slide
        // has ended.
        const auto build = [](SceneObject& root) { UiRect::Place(root, RectDef::At(Anchor::Centre, kHome, kSize)); };
        return {.popupPrefab = Assets::Register(name, build),
                .popupSpawnPoint = root,
                .startEffect = {{Fade(1)}},
                .endEffect = {{Fade(0)}}};
    }

    SmallPopup& Screen(std::vector<PopupData> elements) {
        SmallPopup& screen = SceneObject::Create("Screen").Add<SmallPopup>();
        screen.popups.popups = std::move(elements);
        return screen;
    }

    PopupManager& Catalogue(std::vector<PopupData> mainPanel) {
        return SceneObject::Create("Popups").Add<PopupManager>(
            std::vector<Popups>{{"MainPanel", std::move(mainPanel)}});
    }

    /// The names of the instances, run together.
    std::string OnScreen() const {
        // Children are read in sibling order, so the text shows the order in which elements
        // appeared as well as which ones exist.
        std::string names;
        for (const SceneObject* instance : root.Children()) names += instance->name;
        return names;
    }

    // Reads the first child, so an instance must already be on the canvas when this is called.
    Vec2 Place() const { return Vec2(root.Child(0).LocalPosition()); }

    SceneObject& root = Canvas::Create("Canvas").Object();
};

TEST_F(Popup, StartsElementsAFrameApartAndSkipsWithoutLosingOne) {
    SmallPopup& screen = Screen({Element("a"), Element("b"), Element("c"), Element("d")});
    // Index 1, "b", is skipped, and index 3, "d", gets its position replaced by (771, 232).
    screen.ShowPopup({1}, {771, 232}, {3});
    ASSERT_TRUE(AdvanceUntil([&] { return !OnScreen().empty(); }));
    EXPECT_EQ(root.Child(0).Get<UiGroup>()->alpha, 0);
    // One frame passes per round, so "c" follows "a" directly: the skipped element does not use up
    // a frame of its own.
    for (const char* expected : {"a", "ac", "acd"}) {
        EXPECT_EQ(OnScreen(), expected);
        Frames();
    }
    // The replaced position belongs to "d" alone; "c", which was not listed, keeps the position of
    // its template.
    EXPECT_EQ(Vec2(screen.popups.popups[2].initPos), kHome);
    EXPECT_EQ(screen.popups.popups[3].initPos, Vec3(771, 232, 0));
    // Buttons are locked while the group is still opening and come back once the last fade is
    // over.
    EXPECT_FALSE(GUIManager::Instance().allowPressButton());

    Advance(0.3);
    EXPECT_TRUE(GUIManager::Instance().allowPressButton());
    // The list names what to leave open here, so "c" at index 2 survives while "a" and "d" go.
    screen.ClosePopup({2});
    Advance(0.4);
    EXPECT_EQ(OnScreen(), "c");
}

TEST_F(Popup, SlidesFromAndToOutOfSightInAnyWindow) {
    const struct {
        Vec2i window;
        MOVEEFFECT side;
        // The resting place out of sight is half the screen plus half the popup plus 100. From the
        // right that is 3840 / 2 + 300 + 100 = 2320, and from above 2161 / 2 + 200 + 100 = 1380,
        // with the odd height halved in whole numbers. In the small window the same sum gives
        // halves of 960 and 540, which are the canvas's and not the window's.
        Vec2 away;
    } cases[] = {
        {{640, 360}, MOVEEFFECT::FromLeft, {-1360, kHome.y}},  // the canvas is larger than the window
        {{640, 360}, MOVEEFFECT::FromBelow, {kHome.x, -840}},
        {{3840, 2161}, MOVEEFFECT::FromAbove, {kHome.x, 1380}},
        {{3840, 2160}, MOVEEFFECT::FromRight, {2320, kHome.y}},
    };
    for (const auto& [window, side, away] : cases) {
        SCOPED_TRACE(static_cast<int>(side));
        Screen::SetSize(window);
        PopupData element = Element("a");
        element.startEffect = {{Slide(side)}};
        // The fade after the slide keeps the instance alive for another 0.2 s, so its final
        // position can still be read after the slide has ended.
        element.endEffect = {{Slide(side), Fade(0)}};
        SmallPopup& screen = Screen({element});

        screen.ShowPopup();
        // Stops at the first frame that has the instance, before the slide has moved it from its
        // starting point.
        ASSERT_TRUE(AdvanceUntil([&] { return OnScreen() == "a"; }));
        EXPECT_EQ(Place(), away);
        Advance(0.3);
        EXPECT_EQ(Place(), kHome);
        screen.ClosePopup();
        Advance(0.3);
        EXPECT_EQ(Place(), away);
        // Lets the closing fade finish, so that the next round's wait for "a" finds the new
        // instance and not this one.
        Advance(0.3);
    }
}

TEST_F(Popup, KeepsTwiceTheTopInsetClear) {
    GUIManager& gui = GUIManager::Instance();
    // Both references share one marker, so its x and y are the two offsets under test.
    gui.offsetReffrenceVertical = gui.offsetReffrenceHorizontal = SceneObject::Create("Marker").Add<UiRect>();
    gui.offsetReffrenceVertical->Object().SetLocalPosition({12, -30, 0});
    PopupData element = Element("a");
    element.safeArea = SAFREAREA::Yes;
    element.startEffect = {{Slide(MOVEEFFECT::FromAbove)}};
    Screen({element}).ShowPopup();
    Advance(0.4);
    // The horizontal offset is added once and the vertical one twice: (40 + 12, 300 - 2 * 30) =
    // (52, 240).
    EXPECT_EQ(Place(), kHome + Vec2(12, -60));
}

TEST_F(Popup, ReleasesOnlyAfterACloseThatEnds) {
    Settings looping = Fade(0);
    // The step is a fade, yet the punch's loop flag is enough to make it count as looping.
    looping.loopPunch = true;  // any kind's flag counts
    const struct {
        const char* what;
        std::vector<Settings> steps;
        // The two outcomes are separate: a close that never ends still raises onClose but keeps
        // its instance, and a close with no steps does neither.
        bool released, raisesOnClose;
    } cases[] = {
        {"plain", {Fade(0)}, true, true},
        {"a loop before the last step", {looping, Fade(0)}, true, true},
        {"a looping last step", {Fade(0), looping}, false, true},
        {"a custom move", {Slide(MOVEEFFECT::Custom), Fade(0)}, false, true},
        {"no steps", {}, false, false},
    };
    for (const auto& [what, steps, released, raisesOnClose] : cases) {
        SCOPED_TRACE(what);
        bool closed = false;
        PopupData element = Element("a");
        element.endEffect = {steps};
        element.onClose = [&] { closed = true; };
        SmallPopup& screen = Screen({element});
        screen.ShowPopup();
        Advance(0.3);
        screen.ClosePopup();
        // Two steps of 0.2 s take 0.4 s, so the longest ending list here has time to finish.
        Advance(0.6);
        // Asks the screen's own element and not the canvas, where instances kept by earlier cases
        // may still be hanging.
        EXPECT_EQ(!screen.popups.popups[0].popupGameObject, released);
        EXPECT_EQ(closed, raisesOnClose);
    }
}

TEST_F(Popup, NeverLeavesAnOldInstanceBehindNorClosesANewOne) {
    PopupManager& popups = Catalogue({Element("a")});
    popups.ShowPopup(POPUP::MainPanel);
    // Shown twice before a frame has passed and once more when fully open: three requests must
    // leave a single instance.
    popups.ShowPopup(POPUP::MainPanel);
    Advance(0.3);
    popups.ShowPopup(POPUP::MainPanel);
    Advance(0.3);
    EXPECT_EQ(OnScreen(), "a");

    popups.ClosePopup(POPUP::MainPanel);
    // Half of the 0.2 s fade has passed, so the next show arrives while the close is still
    // running.
    Advance(0.1);
    popups.ShowPopup(POPUP::MainPanel);
    // Far longer than the interrupted close had left. If it were still alive, it would fade or
    // remove the new instance within this second.
    Advance(1);
    ASSERT_EQ(OnScreen(), "a");
    EXPECT_EQ(root.Child(0).Get<UiGroup>()->alpha, 1);

    popups.ClosePopup(POPUP::MainPanel);
    Advance(0.4);
    EXPECT_EQ(OnScreen(), "");
}

TEST_F(Popup, ReplacesDelaysFromTheFirstListedElementOnAndPlaysAlternativesByIndex) {
    std::vector elements{Element("a"), Element("b"), Element("c")};
    for (PopupData& element : elements) element.closeDelay = 2;
    elements[1].multpleStartEffect = {{{Fade(0.25f)}}, {{Fade(0.5f)}}};
    PopupManager& popups = Catalogue(elements);

    popups.ShowPopup(POPUP::MainPanel, {1}, {0, 1});
    Advance(0.4);
    // The alternative at index 1 fades to 0.5; index 0 would have ended at 0.25 and the plain
    // start effect at 1.
    EXPECT_EQ(root.Child(1).Get<UiGroup>()->alpha, 0.5f);

    // Delays are looked up by element index from the listed element on: "b" gets 1 s and "c" gets
    // 0, while "a" lies before it and keeps its 2 s. With the 0.2 s fade they vanish at about 1.2,
    // 0.2 and 2.2 s, so the looks at 0.5, 1.5 and 2.5 s find "ab", "a" and nothing.
    popups.ClosePopupIgnoreDelay(POPUP::MainPanel, {1}, {0, 1, 0});
    Advance(0.5);
    for (const char* left : {"ab", "a", ""}) {
        EXPECT_EQ(OnScreen(), left);
        Advance(1);
    }
}

TEST_F(Popup, MovesInRealTimeDuringAPauseButKeepsOnShowForAfterIt) {
    bool shown = false;
    PopupData element = Element("a");
    element.showDelay = element.delayShowEvent = 0.1f;
    element.onShow = [&] { shown = true; };
    Time::SetScale(0);
    Catalogue({element}).ShowPopupIgnoreTimeScale(POPUP::MainPanel);
    // The 0.1 s delay and the 0.2 s fade fit into this half second although the time scale is 0.
    Advance(0.5);
    EXPECT_EQ(root.Child(0).Get<UiGroup>()->alpha, 1);
    EXPECT_FALSE(shown);
    Time::SetScale(1);
    // The 0.1 s wait before onShow runs in scaled time, so it can only elapse now.
    Advance(0.2);
    EXPECT_TRUE(shown);
}

TEST_F(Popup, SurvivesAMissingGroupAMissingTemplateAndAScreenThatGoesMidShow) {
    PopupData unknown = Element("a");
    unknown.popupPrefab = "Unknown";
    PopupManager& popups = Catalogue({unknown, Element("b")});
    // This group is not in the catalogue; the request is logged as one error and leaves the next
    // show unharmed.
    popups.ShowPopup(POPUP::StorePanel);
    popups.ShowPopup(POPUP::MainPanel);
    Advance(0.3);
    EXPECT_EQ(log.Count("StorePanel", Log::Level::Error), 1);
    EXPECT_EQ(OnScreen(), "b");

    SmallPopup& screen = Screen({Element("c"), Element("d")});
    screen.ShowPopup();
    // Elements start a frame apart, so after one frame "d" is still waiting for its turn when the
    // screen is destroyed.
    Frames();
    screen.Object().DestroyNow();
    Advance(0.3);
    EXPECT_EQ(OnScreen().find('d'), std::string::npos);
}

}  // namespace
