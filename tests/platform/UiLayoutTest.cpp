/*
 * Checks where the interface puts things: anchors, layout groups, fitters and the fitting of text,
 * as well as which texts count as plain or visible. Tests build rectangles on the fixture's
 * canvas, run frames so that the layout settles, and compare with positions worked out by hand.
 * The canvas here is 1920 by 1080 units with its origin in the middle, so its right edge is at 960
 * and its top at 540.
 */
#include "platform/UiTest.h"
#include "platform/ui/TextLayout.h"
#include "platform/ui/UiLayout.h"

namespace {

using UiLayouts = UiTest;

TEST_F(UiLayouts, AnchorsHoldThroughMovesResizesAndNotches) {
    UiRect& corner =
        UiRect::Create(SafeArea::Create(canvas), "Corner", RectDef::At(Anchor::TopRight, {-20, -10}, {200, 100}));
    SceneObject& object = corner.Object();
    // The offset applies to the box's own top right corner: 960 - 20 - 100 = 840 and 540 - 10 - 50
    // = 480.
    EXPECT_THAT(object.Position(), IsAbout(840, 480));
    object.SetLocalPosition(object.LocalPosition() + Vec3(-30, 0, 0));
    // The anchored position is that of the centre, measured from the anchor: 810 - 960 = -150 and
    // 480 - 540 = -60.
    EXPECT_THAT(corner.AnchoredPosition(), IsAbout(-150, -60));

    Screen::SetSize({2520, 1080});
    Frames();
    // The right edge is now at 1260, and 1260 - 150 = 1110, so the shift made by hand survives the
    // resize.
    EXPECT_THAT(object.Position(), IsAbout(1110, 480));
    Screen::SetSafeInsets(0, 0, 100, 40);
    Frames();
    // The last two insets are those of the right and the top, which move the anchor by 100 and 40.
    EXPECT_THAT(object.Position(), IsAbout(1010, 440));
}

TEST_F(UiLayouts, GroupsLineUpTheirChildren) {
    const struct {
        LayoutDef def;
        // Three of the four items count. In a row they take 3 * 100 + 2 * 10 = 320, and the last
        // centre is at -160 + 220 + 50 = 110. The column adds its padding on both sides: 100 + 10
        // wide and 170 + 40 high. With wrapping the third item starts a second row at the left, at
        // -105 + 50 = -55.
        Vec2 size, lastChild;
    } cases[] = {
        {{.spacing = 10}, {320, 50}, {110, 0}},
        {{.axis = UiAxis::Vertical, .spacing = 10, .padding = {5, 20}}, {110, 210}, {0, -60}},
        {{.spacing = 10, .align = Align::Start, .wrapAfter = 2}, {210, 110}, {-55, -30}},
    };
    for (const auto& [def, size, lastChild] : cases) {
        UiRect& group = UiRect::Create(canvas, "Group", {});
        group.Object().Add<LayoutGroup>(def);
        group.Object().Add<ContentFitter>(true, true);
        // The second item is inactive and must take no room, though it still counts in Child(3).
        for (int i = 0; i < 4; ++i) AddBox(group.Object(), "Item", Vec2(0), {100, 50}).SetActive(i != 1);
        Frames();
        SceneObject& last = group.Object().Child(3);
        EXPECT_THAT(group.Size(), IsAbout(size.x, size.y));
        EXPECT_THAT(last.Position(), IsAbout(lastChild.x, lastChild.y));

        last.SetLocalPosition({500, 0, 0});
        Frames();
        EXPECT_THAT(last.Position(), IsAbout(500, 0)) << "a settled layout must not fight a tween";
    }
}

TEST_F(UiLayouts, AnAspectFitterKeepsItsShape) {
    using enum AspectFitter::Mode;
    // With a ratio of 4, a side of 200 gives 50 or 800. Fitting inside the canvas is limited by
    // its width, 1920 / 4 = 480, and covering it by its height, 1080 * 4 = 4320.
    const std::pair<AspectFitter::Mode, Vec2> cases[] = {{WidthControlsHeight, {200, 50}},
                                                         {HeightControlsWidth, {800, 200}},
                                                         {FitInParent, {1920, 480}},
                                                         {EnvelopeParent, {4320, 1080}}};
    for (const auto& [mode, size] : cases) {
        SceneObject& box = AddBox(canvas, "Box");
        box.Add<AspectFitter>(mode, 4.0f);
        Frames(2);
        EXPECT_THAT(box.Get<UiRect>()->Size(), IsAbout(size.x, size.y));
    }
}

TEST_F(UiLayouts, NestedFittersFollowATextWithinTheFrame) {
    UiRect& row = UiRect::Create(canvas, "Row", {});
    row.Object().Add<ContentFitter>();
    row.Object().Add<LayoutGroup>(LayoutDef{.padding = {20, 0}});
    SceneObject& label = UiRect::Create(row.Object(), "Label", {}).Object();
    label.Add<ContentFitter>();
    UiText& text = label.Add<UiText>("9");
    const float narrow = text.PreferredSize().x;
    text.SetText("9,999");
    // A single frame must carry the new text through the label's fitter to the row's; the 40 is
    // the row's padding of 20 on either side.
    Frames();
    EXPECT_GT(text.PreferredSize().x, 3 * narrow);
    EXPECT_FLOAT_EQ(row.Width(), text.PreferredSize().x + 40);
}

TEST_F(UiLayouts, TextStaysInsideItsRoom) {
    const std::string text = "Lean back in the air to land a <size=150%>backflip</size>";
    const struct {
        bool wrap;
        Vec2 room;
        // Without a lower bound a layout shrunk to almost nothing would pass. The wrapped text in
        // the roomy case must keep its full size.
        float leastScale;
    } cases[] = {
        {false, {300, 100}, 0.25f}, {false, {2000, 20}, 0.25f}, {true, {400, 300}, 1}, {true, {300, 100}, 0.45f}};
    for (const auto& [wrap, room, leastScale] : cases) {
        SCOPED_TRACE(testing::Message() << room.x << " by " << room.y);
        const TextLayout layout = TextLayout::Fit(text, {.wrap = wrap}, room);
        EXPECT_GE(layout.scale, leastScale);
        for (const auto& letter : layout.letters) {
            EXPECT_LE((letter.pen.x + letter.glyph->advance * letter.size) * layout.scale, room.x + 0.01f);
            // The pen's y falls below zero as lines go down, so it is negated to give a depth.
            EXPECT_LE(-letter.pen.y * layout.scale, room.y);
        }
    }
}

TEST_F(UiLayouts, PlainTextDropsOnlyOurOwnTags) {
    // Malformed, unknown and unclosed tags stay as they were typed, as does a bare less-than sign.
    // In the last case the closing tag goes, and the stray byte and the cut-off sequence become
    // one question mark each.
    const std::pair<std::string, std::string> cases[] = {
        {"<color=#FF0000>Hot</color> <b>and</b> <color=#00FF0080>cool</color>", "Hot and cool"},
        {IconText(Icon::Clock) + "1 < 2 > 0 × é", "1 < 2 > 0 × é"},
        {"<color=#F0>x<blink><color=#FF00", "<color=#F0>x<blink><color=#FF00"},
        {"</color>\xFF\xE2\x82", "??"},
    };
    for (const auto& [rich, plain] : cases) EXPECT_EQ(UiText(rich).PlainText(), plain);
}

TEST_F(UiLayouts, OnlyTextsThatShowCountAsVisible) {
    // The changes below are made to the box around each label, so visibility has to take the
    // parents into account.
    const auto addLabel = [&](const char* text) -> SceneObject& { return AddBox(canvas, text).AddChild("Label"); };
    for (const char* text : {"shown", "inactive", "faded", "flat", "away"}) {
        UiRect::Place(addLabel(text), RectDef::At(Anchor::Fill)).Object().Add<UiText>(text);
    }
    canvas.FindChild("inactive")->SetActive(false);
    canvas.FindChild("faded")->Add<UiGroup>().alpha = 0;
    canvas.FindChild("flat")->SetLocalScale(Vec3(0));
    // The box reaches 100 up from -700, to -600, which is still below the canvas's lower edge at
    // -540.
    canvas.FindChild("away")->SetLocalPosition({0, -700, 0});
    EXPECT_THAT(UiQuery::VisibleTexts(), testing::ElementsAre("shown"));
}

}  // namespace
