/*
 * Checks where anchors, layout groups and fitters put rectangles, and how text is split into items
 * and lines. The layout tests build elements on the fixture's canvas, change something, and read
 * the rectangles back after a Step or a forced rebuild. The text tests need no engine and call
 * TextLayout directly.
 */
#include "Engine/Platform/Screen.h"
#include "Engine/UI/LayoutGroup.h"
#include "Engine/UI/Text.h"
#include "InterfaceTest.h"

namespace fenceline {
namespace {

using LayoutTest = InterfaceTest;

TEST_F(LayoutTest, AnchorsFollowTheScreen) {
    const struct {
        Placement placement;
        Rect tall;
        Rect squat;
    } cases[] = {
        {Placement::Centered({200, 100}, {10, 0}), {{450, 910}, {650, 1010}}, {{450, 670}, {650, 770}}},
        {Placement::At(Anchor::TOP_RIGHT, {80, 80}, {-20, -40}),
         {{980, 1800}, {1060, 1880}},
         {{980, 1320}, {1060, 1400}}},
        {Placement::Fill({10, 20, 30, 40}, Anchor::LEFT), {{10, 40}, {1050, 1900}}, {{10, 40}, {1050, 1420}}},
        {Placement::Band(0, 100, 50, 40), {{40, 50}, {1040, 150}}, {{40, 50}, {1040, 150}}},
    };
    for (const auto& [placement, tall, squat] : cases) {
        // The canvas stays 1080 wide whatever the window. At 540 by 960 it is 1920 high, and at
        // 600 by 800 it is 1440. So the element 40 below the top right corner has its top at 1880
        // and then at 1400.
        Screen::Get().Resize({540, 960});
        Step();
        RectTransform& rect = screen.AddChild("Layer").AddChild("Element", placement);
        EXPECT_EQ(rect.WorldRect(), tall);

        // An element that is switched off must still follow the resize.
        rect.Object().SetActive(false);
        Screen::Get().Resize({600, 800});
        Step();
        EXPECT_EQ(rect.WorldRect(), squat);
    }
}

TEST_F(LayoutTest, TransformAndRectangleAgree) {
    RectTransform& rect = screen.AddChild("Widget", Placement::Centered({100, 100}));
    rect.GetTransform().SetPosition({640, 1000, 0});
    // The anchor is the middle of the canvas, (540, 960), which leaves (100, 40) from there to the
    // new position.
    EXPECT_EQ(rect.AnchoredPosition(), Vector2(100, 40));

    rect.SetSize({50, 50});
    EXPECT_EQ(rect.GetTransform().Position(), Vector3(640, 1000, 0));

    RectTransform& panel = screen.AddChild("Panel");
    panel.SetOffsetMax({0, -120});
    EXPECT_EQ(panel.WorldRect(), (Rect{{0, 0}, {1080, 1800}}));
}

TEST_F(LayoutTest, ReparentingKeepsThePlaceOnTheScreenOrInTheParent) {
    RectTransform& window = AddBox(screen, {{100, 200}, {500, 600}});
    RectTransform& row = window.AddChild("Row", Placement::Band(1, 100, -50));
    const Rect before = row.WorldRect();

    row.GetTransform().SetParent(&screen.GetTransform());
    EXPECT_EQ(row.WorldRect(), before);
    row.GetTransform().SetParent(&window.GetTransform());
    // Both moves keep the place on the screen, so the way back recovers the original offset of 50
    // below the window's top.
    EXPECT_EQ(row.AnchoredPosition(), Vector2(0, -50));

    row.GetTransform().SetParent(&SceneObject::Create("Pool").GetTransform(), Keep::LocalPose);
    row.GetTransform().SetParent(&screen.GetTransform(), Keep::LocalPose);
    // Keep::LocalPose carries the row's own numbers along instead, even through a parent without a
    // rectangle. They now apply to the screen: the top is at 1920 - 50 = 1870, and the band is as
    // wide as the canvas.
    EXPECT_EQ(row.WorldRect(), (Rect{{0, 1770}, {1080, 1870}}));
}

TEST_F(LayoutTest, AColumnFollowsItsRowsUnlessDisabled) {
    RectTransform& column = screen.AddChild("Column", Placement::At(Anchor::BOTTOM_LEFT, {300, 0}));
    auto& group =
        column.Object().AddComponent<LayoutGroup>({.spacing = 10, .padding = Edges::All(20), .stretchesAcross = true});
    column.Object().AddComponent<ContentSizeFitter>({.fitsHeight = true});
    RectTransform& first = column.AddChild("First", Placement::Centered({0, 100}));
    RectTransform& second = column.AddChild("Second", Placement::Centered({0, 50}));
    Step();
    // The height is 20 + 100 + 10 + 50 + 20 = 200: padding, first row, spacing, second row,
    // padding. Across, the rows get 300 - 40 = 260.
    EXPECT_EQ(column.Size(), Vector2(300, 200));
    EXPECT_EQ(first.WorldRect(), (Rect{{20, 80}, {280, 180}}));

    second.GetTransform().SetSiblingIndex(0);
    Step();
    EXPECT_EQ(second.WorldRect(), (Rect{{20, 130}, {280, 180}}));

    group.SetEnabled(false);
    second.Object().Destroy();
    Step();
    EXPECT_EQ(column.Size().y, 200);

    group.SetEnabled(true);
    // Works at once, without a Step. One row is left, so the height is 20 + 100 + 20 = 140.
    column.RebuildLayout();
    EXPECT_EQ(column.Size().y, 140);
}

TEST_F(LayoutTest, NestedFittersSettleInTheFrameThatATextChanges) {
    RectTransform& pill = screen.AddChild("Pill", Placement::Centered({0, 80}));
    pill.Object().AddComponent<LayoutGroup>({.axis = LayoutAxis::Horizontal});
    pill.Object().AddComponent<ContentSizeFitter>({.fitsWidth = true});
    const RectTransform& icon = pill.AddChild("Icon", Placement::Centered({60, 60}));
    SceneObject& label = pill.AddChild("Label", Placement::Centered({0, 60})).Object();
    label.AddComponent<ContentSizeFitter>({.fitsWidth = true});
    Text& text = label.AddComponent<Text>({.text = "5"});
    Step();
    const float narrow = pill.Size().x;

    text.SetText("5000");
    // One frame has to do for both fitters: the label must take its text's new width before the
    // pill can add it up.
    Step();
    EXPECT_GT(pill.Size().x, narrow + 50);
    EXPECT_NEAR(icon.WorldRect().min.x, pill.WorldRect().min.x, 0.01f);
    EXPECT_NEAR(text.GetRect().WorldRect().max.x, pill.WorldRect().max.x, 0.01f);
}

TEST(TextLayoutTest, BreaksLinesAndReadsTags) {
    // Spaces and line breaks make no items, so the first text has 11. A width too small for any
    // word still breaks only between words. A tag with an unknown number or without its end is
    // kept as plain letters, 10 + 8 = 18, and a cut-off UTF-8 byte counts as one item.
    const struct {
        std::string_view text;
        float maxWidth;
        std::size_t items;
        std::size_t lines;
    } cases[] = {
        {"one two three", 100, 11, 1},
        {"one two three", 4.5f, 11, 2},
        {"one two three", 0.1f, 11, 3},
        {"one\n\ntwo", 100, 6, 3},
        {"12<sprite=0>", 100, 3, 1},
        {"<sprite=7><sprite=", 100, 18, 1},
        {"2×3", 100, 3, 1},
        {"cut \xe2", 100, 4, 1},
        {"", 100, 0, 1},
    };
    for (const auto& [text, maxWidth, items, lines] : cases) {
        TextLayout layout;
        layout.Arrange(text, Typeface::Body, maxWidth);
        EXPECT_EQ(layout.items.size(), items) << text;
        EXPECT_EQ(layout.lineWidths.size(), lines) << text;
    }
}

// Price tags put a coin straight after outlined digits.
TEST(TextLayoutTest, AnInlineSpriteKeepsClearOfTheLettersOutline) {
    TextLayout plain;
    TextLayout outlined;
    plain.Arrange("12<sprite=0>3", Typeface::Body, 100);
    outlined.Arrange("12<sprite=0>3", Typeface::Body, 100, 0.1f);
    // Item 2 is the sprite and item 3 the digit after it. The outline's width is added once on
    // each side of the sprite, so the digit moves by twice as much.
    EXPECT_NEAR(outlined.items[2].x - plain.items[2].x, 0.1f, 1e-5f);
    EXPECT_NEAR(outlined.items[3].x - plain.items[3].x, 0.2f, 1e-5f);
}

} // namespace
} // namespace fenceline
