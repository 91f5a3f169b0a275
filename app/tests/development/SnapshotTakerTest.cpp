/*
 * Calls the snapshot method by its name, through the type's reflection, and checks the sprite and
 * the texture that come back. The template is looked up as content, and the taker's camera and
 * stand are wired up by the loaded scene.
 */
#include "game/characters/props/SnapshotTaker.h"

#include "game/tests/support/GameTest.h"

namespace QZ::Game {

namespace {

/// This draws, which the game's own tests never do.
using SnapshotTakerTest = GameTest;

TEST_F(SnapshotTakerTest, ATemplateThatContentAsksForIsFramedOnAClearBackgroundAndItsCopyIsGone) {
    // The cube lies far off the origin, at x = 50 and y = 9, so it lands in the middle of the
    // picture only if the taker frames it.
    AddContent("templates/test.json",
               R"({"name": "Crate", "position": [50, 0, 0], "components": [{"type": "MeshRenderer",
        "mesh": {"type": "Mesh", "parts": [{"size": [4, 4, 4], "position": [0, 9, 0], "color": "#ff0000", "glow": 1}]}}]})");
    LoadObjects(
        R"([{"name": "Stand"}, {"name": "Eye", "components": [{"type": "Camera", "showsSky": false},
        {"type": "SnapshotTaker", "_camera": "#self", "_snapshotPoint": "#Stand"}]}])");
    const Any arguments[] = {Any(Content<GameObject>("@templates/Crate")), Any(Colors::Blue),
                             Any(32), Any(16)};
    const Ref<SnapshotTaker> taker = Find<SnapshotTaker>("Eye");
    const auto [sprite, texture] = TypeOf<SnapshotTaker>()
                                       .FindMethod("TakeSnapshotSprite")
                                       ->Invoke(taker.Get(), arguments)
                                       .As<SnapshotTaker::Snapshot>();

    EXPECT_EQ(sprite->GetTexture(), texture);
    EXPECT_EQ(texture->Size(), Vector2Int(32, 16));
    // (16, 8) is the centre of the 32x16 picture, where the red cube must be; the corner must be
    // fully transparent.
    EXPECT_GT(texture->Pixels().At(16, 8).r, 200);
    EXPECT_EQ(texture->Pixels().At(0, 0).a, 0);
    // A copy left behind on the stand would be counted here.
    EXPECT_EQ(Find<Transform>("Stand")->ChildCount(), 0);
}

}  // namespace

}  // namespace QZ::Game
