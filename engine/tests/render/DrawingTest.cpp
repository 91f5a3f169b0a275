/*
 * Draws small scenes with an orthographic camera and compares single pixels as hex colours. The
 * fixture sets a 100 by 100 screen, adds an unlit box two metres wide as content and loads the
 * main camera. Tests place tinted copies of that box, then capture the screen or render a camera
 * into a picture of its own. Pixel rows count upwards, so world (x, y) lies at pixel (50 + 10x, 50
 * + 10y).
 */
#include "engine/camera/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Overlay.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/tests/support/WorldTest.h"

namespace QZ::Vorlund::Engine {

namespace {

/// The camera sees from -5 to 5 each way, so a metre is ten pixels.
class DrawingTest : public WorldTest {
protected:
    DrawingTest() {
        Screen::SetSize({100, 100});
        AddContent("test/look.json", R"([
            {"type": "Material", "name": "Unlit", "unlit": true},
            {"type": "Mesh", "name": "Cube", "parts": [{"size": [2, 2, 2]}]},
            {"name": "Box", "components": [
                {"type": "MeshRenderer", "mesh": "@test/Cube", "material": "@test/Unlit"}]}])");
        LoadObject(R"({"tag": "MainCamera", "position": [0, 0, -10], "components": [
            {"type": "Camera", "orthographicSize": 5, "showsSky": false}]})");
    }

    Ref<Renderer> AddBox(Vector3 position, Color color) {
        const auto box = Instantiate(Content<GameObject>("@test/Box"), position, {});
        // The tint belongs to the renderer, so boxes of different colours can share one material.
        box->GetComponent<Renderer>()->SetTint(color);
        return box->GetComponent<Renderer>();
    }

    /// The screen's colours at those pixels, each as "rrggbb".
    static std::vector<std::string> Shown(std::initializer_list<Vector2Int> places) {
        // Captured anew on each call, so changes made since the last call are seen.
        const Bitmap screen = Service<Graphics>().CaptureScreen();
        std::vector<std::string> colors;
        for (const Vector2Int& place : places) {
            const Pixel pixel = screen.At(place.x, place.y);
            colors.push_back(fmt::format("{:02x}{:02x}{:02x}", pixel.r, pixel.g, pixel.b));
        }
        return colors;
    }
};

TEST_F(DrawingTest, NearThingsHideFarOnesUnlessAStackedCameraDrawsThem) {
    // Red covers x 2 to 4 and green x 1 to 3 behind it. Pixel 75 is x 2.5, where both lie and red
    // is nearer; pixel 65 is x 1.5, green alone. The disabled blue box leaves the background.
    AddBox({3, 3, 0}, Colors::Red);
    const auto far = AddBox({2, 3, 4}, Colors::Green);
    AddBox({-3, -3, 0}, Colors::Blue)->SetEnabled(false);
    EXPECT_THAT(Shown({{75, 80}, {65, 80}, {20, 20}}), ElementsAre("ff0000", "00ff00", "000000"));

    far->GetGameObject()->SetLayer(1);
    // Copied before it is put on the stack, so the copy's own stack stays empty.
    const auto stacked = Instantiate(Camera::Main()->GetGameObject())->GetComponent<Camera>();
    // Mask 2 is the bit of layer 1, so it draws the green box only. That comes after the main
    // camera's picture and ignores its depth, which is why green now covers red at pixel 75.
    stacked->cullingMask = {2};
    Camera::Main()->stack.push_back(stacked);
    EXPECT_THAT(Shown({{75, 80}, {85, 80}}), ElementsAre("00ff00", "ff0000"));
}

TEST_F(DrawingTest, ALampLightsWhatIsInItsRangeAndABlockFillsOneRendererOnly) {
    // With black ambient light and a range of 3, the lamp reaches the box whose front is 1 m away
    // but not the one 6 m to the right, where only the fill can show.
    LoadObject(R"({"position": [-3, 3, -2], "components": [
        {"type": "Atmosphere", "ambientAbove": "#000000", "ambientBelow": "#000000"},
        {"type": "Light", "color": "#ff0000", "intensity": 1, "range": 3}]})");
    const auto material = CreateAsset<Material>();
    // The fill runs over local heights -1 to 1. At 0 nothing is filled; at 0.5 it reaches height
    // 0, so pixel 75 (0.5 below the centre) is green and pixel 85 (0.5 above) stays black.
    material->fill = {"_Lerp", 0, Colors::Green, {-1, 1}};
    AddBox({-3, 3, 0}, Colors::White)->SetSharedMaterial(material);
    const auto filled = AddBox({3, 3, 0}, Colors::White);
    filled->SetSharedMaterial(material);
    MaterialPropertyBlock block;
    block.SetFloat(PropertyId("_Lerp"), 0.5f);
    // Both boxes share the material, so the amount must come from the block alone for the first to
    // stay unfilled.
    filled->SetPropertyBlock(block);
    EXPECT_THAT(Shown({{20, 79}, {80, 75}, {80, 85}}),
                ElementsAre(testing::MatchesRegex("c.0000"), "00ff00", "000000"));
}

TEST_F(DrawingTest, ALineAddsItsLightBetweenItsPointsAndNotThroughWalls) {
    // Blue stands behind the line, so red is added to it and gives ff00ff at pixel 50. Green
    // stands in front and hides the line at pixel 80. Pixel 25 is x -2.5, before the line's first
    // point.
    AddBox({0, 0, 4}, Colors::Blue);
    AddBox({3, 0, -4}, Colors::Green);
    LoadObject(R"({"components": [{"type": "LineRenderer", "tint": "#ff0000",
        "material": {"type": "Material", "blend": "Additive", "softness": 0},
        "positions": [[-2, 0, 0], [4, 0, 0], [1, 0, 0], [4, 0, 0]]}]})");
    EXPECT_THAT(Shown({{25, 50}, {35, 50}, {35, 60}, {50, 50}, {80, 50}}),
                ElementsAre("000000", "ff0000", "000000", "ff00ff", "00ff00"));
}

TEST_F(DrawingTest, TheOverlayIsTexturedClippedAndKeptUpToDate) {
    AddContent("test/ring.json", R"({"type": "Sprite", "name": "Ring", "size": [100, 100],
        "figures": [{"shape": "Circle", "thickness": 10}]})");
    const auto ring = Content<Sprite>("@test/Ring");
    // The listener runs for each capture, so the second one below needs no new setup. Later quads
    // cover earlier ones.
    Service<Overlay>().onDraw.Add(
        {ring.Get(), [&](std::vector<OverlayQuad>& quads) {
             quads.push_back(OverlayQuad::Of({0, 0, 100, 100}, Colors::Blue));
             quads.push_back(OverlayQuad::Of({0, 0, 100, 100}, Colors::Yellow, ring));
             quads.back().clip = Rect{0, 0, 100, 60};
         }});
    // At height 5 the ring's band shows, at 50 its empty middle lets blue through, and at 95 the
    // clip at 60 has cut the band off.
    EXPECT_THAT(Shown({{50, 5}, {50, 50}, {50, 95}}), ElementsAre("ffff00", "0000ff", "0000ff"));

    // Editing the pixels must reach the already drawn texture. Red times the yellow tint is red,
    // now in the former hole too.
    std::ranges::fill(ring->EditPixels().All(), Pixel::Of(Colors::Red));
    EXPECT_THAT(Shown({{50, 50}}), ElementsAre("ff0000"));
}

TEST_F(DrawingTest, ACamerasPictureKeepsAClearBackground) {
    AddBox({0, 3, 0}, Colors::Red);
    Camera::Main()->backgroundColor = Colors::Clear;
    // Ten pixels for ten metres of height: row 8 is y 3.5, inside the box, and row 2 is empty.
    const Bitmap picture = Camera::Main()->Render({20, 10});
    EXPECT_EQ(picture.At(10, 8), Pixel::Of(Colors::Red));
    EXPECT_EQ(picture.At(10, 2).a, 0);
    // On Linux each write to this device fails for lack of space, so the error must come out as an
    // exception.
    EXPECT_THROW(picture.SavePng("/dev/full"), std::runtime_error);
}

TEST_F(DrawingTest, APictureThatTheGlCannotHoldIsRefusedWhereItIsMadeWithItsSize) {
    EXPECT_THAT(
        [] {
            Camera::Main()->Render({100000, 10});
        },
        testing::ThrowsMessage<std::runtime_error>(
            AllOf(testing::StartsWith("Could not make a 100000x10 picture to draw into, "
                                      "with 4 samples: the GL refused its buffers"),
                  HasSubstr("a side"))));
    // The refused picture must leave the renderer usable, so an ordinary one is drawn right after
    // it.
    AddBox({0, 3, 0}, Colors::Red);
    EXPECT_EQ(Camera::Main()->Render({20, 10}).At(10, 8), Pixel::Of(Colors::Red));
}

}  // namespace

}  // namespace QZ::Vorlund::Engine
