/*
 * Sends analytics and social events with a temporary save folder in place and compares the whole
 * resulting file.
 */
#include "engine/device/Sdks.h"

#include "engine/serialize/SaveStore.h"
#include "engine/tests/support/TemporaryFolder.h"
#include "engine/tests/support/WorldTest.h"

namespace QZ::Vorlund::Engine {

using SdksTest = WorldTest;

TEST_F(SdksTest, EachEventIsAppendedAsOneLineWhateverItsText) {
    const TemporaryFolder folder;
    folder.Write("analytics.jsonl", "{}\n");
    Service<SaveStore>().SetFolder(folder.Path());
    const Sdks& sdks = Service<Sdks>();
    sdks.analytics->SendProgressionEvent(ProgressionStatus::Fail, "Level 3");
    // The activate line comes last in the file, so this callback runs during Step and not inside
    // Initialize.
    sdks.social->Initialize([&] {
        if (sdks.social->IsInitialized()) sdks.social->ActivateApp();
    });
    // Quote and line break must be escaped, or one event would spread over two lines.
    sdks.analytics->SendDesignEvent("a\"\nb");
    Step();
    EXPECT_EQ(folder.Read("analytics.jsonl"), R"({}
{"event":"progression","status":"fail","name":"Level 3"}
{"event":"design","id":"a\"\nb"}
{"event":"activate"}
)");
}

}  // namespace QZ::Vorlund::Engine
