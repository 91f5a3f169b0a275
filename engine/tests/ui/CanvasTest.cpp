/*
 * Checks the interface from layout to drawing and touch, in pixels of the screen with y pointing
 * up. LoadCanvas puts the given children on a canvas and has its buttons append their names to
 * clicks, so one string shows which buttons reacted and in what order. Quads collects what would
 * be drawn, without drawing it. The expected numbers assume a screen of 540 by 960 at first, where
 * a canvas unit is one pixel.
 */
#include "engine/render/Screen.h"
#include "engine/tests/support/Pointer.h"
#include "engine/tests/support/WorldTest.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace QZ::Vorlund::Engine {

namespace {

class CanvasTest : public WorldTest, public Tracked {
protected:
    void LoadCanvas(const std::string& children) {
        // "Key" is a button of 100 by 100 in the middle of its parent. Its image sits on a child,
        // so a tap on the face has to reach the button above it.
        AddContent("templates/test.json", R"({ "name": "Key", "components": [
            { "type": "RectTransform", "size": [100, 100] }, { "type": "Button" } ],
            "children": [{ "name": "Face", "components": [{ "type": "Image" }] }] })");
        LoadObject(R"({ "name": "Canvas", "components": [{ "type": "Canvas" }], "children": [)" +
                   children + "]}");
        for (const Ref<Button>& button : FindComponents<Button>()) {
            button->onClick.AddListener({this, [this, button] { clicks += button->Name(); }});
        }
        Step();
    }
    Rect RectOf(std::string_view name) { return Find<RectTransform>(name)->ScreenRect(); }
    std::vector<OverlayQuad> Quads() {
        std::vector<OverlayQuad> quads;
        // Raises the event that asks for overlay quads, so the listeners fill the list as they
        // would for a frame.
        Service<Overlay>().onDraw.Raise(quads);
        return quads;
    }

    std::string clicks;
};

TEST_F(CanvasTest, RectanglesFollowTheirAnchorsAndTheScreen) {
    LoadCanvas(R"(
        { "name": "Bar", "components": [
            { "type": "RectTransform", "anchor": "TopEdge", "position": [0, -10], "size": [-40, 50] }],
          "children": [{ "name": "Group", "children": [{ "name": "End", "scale": [2, 2, 1], "components": [
            { "type": "RectTransform", "anchor": "Right", "size": [10, 10] }] }] }] })");
    // A negative width is a margin: 540 - 40 = 500, starting at 20. The top edge lies 10 below
    // 960, so the bottom is at 960 - 10 - 50 = 900.
    EXPECT_EQ(RectOf("Bar"), (Rect{20, 900, 500, 50}));
    // Group has no rectangle, so End is anchored to Bar. Its 10 units are doubled by its scale,
    // and it ends at Bar's right edge, 520, centred on Bar's middle at 925.
    EXPECT_EQ(RectOf("End"), (Rect{500, 915, 20, 20}));

    // The scale becomes min(1080 / 540, 2400 / 960) = 2, and the canvas is 540 by 1200 units. The
    // bar's bottom is then (1200 - 10 - 50) * 2 = 2280.
    Screen::SetSize({1080, 2400});
    EXPECT_EQ(RectOf("Bar"), (Rect{40, 2280, 1000, 100}));
    Find<RectTransform>("End")->SetScreenPosition({300, 400});
    // The given point becomes the middle of the right edge, as the anchor is "Right". The side is
    // 10 * 2 * 2 = 40 pixels.
    EXPECT_EQ(RectOf("End"), (Rect{260, 380, 40, 40}));
}

TEST_F(CanvasTest, TheFrontmostButtonTakesATapUnlessItsGroupSaysOtherwise) {
    LoadCanvas(R"({ "name": "A", "extends": "@templates/Key" },
        { "name": "Group", "components": [{ "type": "CanvasGroup" }],
          "children": [{ "name": "B", "extends": "@templates/Key" }] })");
    const auto group = Find<CanvasGroup>("Group");
    // A and B lie on the same spot and B comes later, so B is in front and takes a tap aimed at A.
    Pointer::Tap(Find("A"));
    group->interactable = false;
    Pointer::Tap(Find("A"));
    // The second tap added nothing: a locked group still takes the touch and keeps it from A.
    EXPECT_EQ(clicks, "B");
    group->blocksRaycasts = false;
    Pointer::Tap(Find("A"));
    EXPECT_EQ(clicks, "BA");

    Pointer::Hold(Pointer::MiddleOf(Find("A")));
    Pointer::Hold({5, 5});
    Pointer::Release();
    EXPECT_EQ(clicks, "BA") << "released elsewhere";

    EXPECT_TRUE(Find<RectTransform>("B")->IsVisible());
    group->alpha = 0;
    EXPECT_FALSE(Find<RectTransform>("B")->IsVisible());
    // What remains is the face of A.
    EXPECT_EQ(Quads().size(), 1u);
}

TEST_F(CanvasTest, AScrollViewHidesWhatIsOutsideAndADragClicksNothing) {
    LoadCanvas(R"({ "name": "View", "components": [
        { "type": "RectTransform", "size": [300, 100] }, { "type": "ScrollView", "content": "#Grid" }],
        "children": [{ "name": "Grid", "components": [
            { "type": "RectTransform", "anchor": "TopEdge" }, { "type": "GridLayout" }],
          "children": [{ "name": "A", "extends": "@templates/Key" },
                       { "name": "B", "extends": "@templates/Key" },
                       { "name": "C", "extends": "@templates/Key" }] }] })");
    // The view covers x from 120 to 420 and y from 430 to 530. A and B fill the first row, and C
    // starts the second row just below the view, so the tap on it must not click.
    EXPECT_EQ(RectOf("B"), (Rect{270, 430, 100, 100}));
    Pointer::Tap(Find("C"));

    const Vector2 start = Pointer::MiddleOf(Find("A"));
    // The rows are 200 high and the view 100, so a drag of 400 moves them by no more than 100,
    // which brings C to where A was.
    for (const float up : {0, 30, 400}) Pointer::Hold(start + Vector2(0, up));
    Pointer::Hold(start + Vector2(0, 400));
    Pointer::Release();
    EXPECT_EQ(RectOf("C"), (Rect{170, 430, 100, 100})) << "stops at the end";
    // Covers both the tap on the hidden C and the drag that began on A.
    EXPECT_EQ(clicks, "");
    Pointer::Tap(Find("C"));
    EXPECT_EQ(clicks, "C");
}

TEST_F(CanvasTest, AFilledImageKeepsItsBorderAndIsCutOff) {
    LoadCanvas(R"({ "name": "Bar", "components": [
        { "type": "RectTransform", "anchor": "BottomLeft", "size": [100, 40] },
        { "type": "Image", "fillAmount": 0.5, "sprite": { "type": "Sprite", "size": [40, 40], "border": 10 } }] })");
    const std::vector<OverlayQuad> quads = Quads();
    // The border cuts the bar into columns of 10, 80 and 10 and three rows. Half the fill ends at
    // x = 50, which leaves two columns, so 2 * 3 = 6 quads.
    ASSERT_EQ(quads.size(), 6u);
    EXPECT_EQ(quads.front().corners[2].position, Vector2(10, 10));
    // The border is 10 of the sprite's 40 pixels, so it ends at 0.25.
    EXPECT_EQ(quads.front().corners[2].uv, Vector2(0.25f, 0.25f));
    EXPECT_EQ(quads.back().corners[2].position, Vector2(50, 40));
    // The middle column shows 0.25 to 0.75 over 80 pixels. The cut is 40 pixels into it, half way,
    // so uv.x is 0.5.
    EXPECT_EQ(quads.back().corners[2].uv, Vector2(0.5f, 1));
}

TEST_F(CanvasTest, TextIsCentredLineByLine) {
    LoadCanvas(R"({ "name": "Label", "components": [{ "type": "Text", "text": "H H\né" }] })");
    const std::vector<OverlayQuad> quads = Quads();
    // The space has no quad, and "é" counts as one letter although it takes two bytes in UTF-8.
    ASSERT_EQ(quads.size(), 3u);
    // The middle between the lower left corner of the first letter and the upper right corner of
    // the last.
    const auto middle = [&](int first, int last) {
        return (quads[first].corners[0].position + quads[last].corners[2].position) / 2.0f;
    };
    EXPECT_NEAR(middle(0, 1).x, 270, 1.5f);
    EXPECT_NEAR(middle(2, 2).x, 270, 1.5f);
    EXPECT_NEAR((middle(0, 1).y + middle(2, 2).y) / 2, 480, 2);
    EXPECT_GT(middle(0, 1).y, middle(2, 2).y);
}

}  // namespace

}  // namespace QZ::Vorlund::Engine
