#pragma once

#include "app/Host.h"
#include "engine/tests/support/TemporaryFolder.h"
#include "engine/tests/support/TestPrelude.h"

namespace QZ::App {

/// Plays replays in this process, without a window. The runs of one test share a save folder.
class ReplayTest : public testing::Test {
protected:
    /// `content` is a folder, from the repository's root.
    explicit ReplayTest(const std::string& content = "content");

    /// `examine` is called after the last frame, while the world still exists.
    Outcome Play(const Replay& replay, const std::function<void()>& examine = {});
    Outcome Play(const std::string& text) { return Play(Replay::Parse(text, "test")); }

    /// A test adds its own classes here.
    TypeRegistry types;
    const TemporaryFolder saves;
    Options options;
};

/// The repository's root.
std::string RootFolder();

}  // namespace QZ::App
