/*
 * Checks that saves survive failures: of system calls, of a batch, of damaged files and of the
 * folder itself. Most tests put bytes into a temporary folder or save through a store, then
 * restart the world so that a new store must read from disk. Problems are expected in the log as
 * errors or warnings, while bad names and a failed batch throw. The file replacement is tested
 * directly, with its system calls swapped for failing ones.
 */
#include "engine/serialize/SaveStore.h"

#include <filesystem>

#include "engine/serialize/ReplaceFile.h"
#include "engine/tests/support/TemporaryFolder.h"
#include "engine/tests/support/WorldTest.h"

namespace QZ::Vorlund::Engine {

namespace {

class SaveStoreTest : public WorldTest {
protected:
    // The folder outlives the restart, so what a new store knows can only come from the files.
    SaveStore& FreshStore() {
        RestartWorld();
        Service<SaveStore>().SetFolder(folder.Path());
        return Service<SaveStore>();
    }

    TemporaryFolder folder;
};

TEST_F(SaveStoreTest, AFailureAtAnyStepIsReportedAndLeavesAWholeFile) {
    // Lets the first call fail, then the second and so on, until a run gets through with no
    // failure left to inject.
    for (int failing = 0;; ++failing) {
        folder.Write("f", "old");
        int step = 0;
        // Marks the turning point: before the rename a failure must leave the old content, after
        // it the new.
        bool renamed = false;
        // The assignment also makes the condition true, as ENOSPC is not 0, so errno is set just
        // as a real failed call would set it.
        const auto fails = [&] { return step++ == failing && (errno = ENOSPC); };
        const FileCalls calls{
            [&](auto... args) { return fails() ? -1 : ::open(args...); },
            [&](int file, const void* bytes, std::size_t) {
                // Writes one byte at a time, so the caller must go on after a short write. The
                // three bytes of "new" count as three steps.
                return fails() ? -1 : ::write(file, bytes, 1);
            },
            [&](int file) { return fails() ? -1 : ::fsync(file); },
            [&](int file) { return ::close(file) != 0 || fails() ? -1 : 0; },
            [&](auto... paths) { return fails() ? -1 : (renamed = true, std::rename(paths...)); }};
        try {
            ReplaceFile(folder.Path(), "f", "new", calls);
            // Ten calls, numbered 0 to 9, so failing at 10 hits none. Another call in ReplaceFile
            // or a longer text changes this number.
            EXPECT_EQ(failing, 10) << "a failure went unreported";
            break;
        } catch (const SaveError&) {
            EXPECT_EQ(folder.Read("f"), renamed ? "new" : "old");
            // No temporary file may stay behind, whichever step failed.
            EXPECT_THAT(folder.Files(), ElementsAre("f"));
        }
    }
    EXPECT_EQ(folder.Read("f"), "new");
}

TEST_F(SaveStoreTest, ABatchIsCommittedWholeOrNotAtAll) {
    SaveStore& store = FreshStore();
    store.Save("a", Any(1), "f.save");
    // The save inside the batch must be undone by the exception, so "a" is still 1 afterwards.
    const Listener<> interrupted = [&] {
        store.Save("a", Any(2), "f.save");
        throw std::runtime_error("interrupted");
    };
    EXPECT_THROW(store.Batch(interrupted), std::runtime_error);
    // Shows that the failed batch is closed: a later save is written at once.
    store.Save("b", Any(3), "f.save");

    EXPECT_EQ(FreshStore().Load("a", "f.save", Any(0)), Any(1));
    EXPECT_EQ(FreshStore().Load("b", "f.save", Any(0)), Any(3));
    // The stored int does not fit the float asked for, so the default comes back with a warning
    // that names the file and key.
    EXPECT_EQ(FreshStore().Load("b", "f.save", Any(0.5f)), Any(0.5f));
    EXPECT_THAT(TakeWarnings(), ElementsAre(HasSubstr("f.save: \"b\"")));
}

TEST_F(SaveStoreTest, AnUnreadableFileIsReportedAndKept) {
    // One text is cut off, the other is valid JSON but not an object. Both count as unreadable.
    for (const char* bytes : {"{\"a\": {\"$ty", "[]"}) {
        folder.Write("f.save", bytes);
        SaveStore& store = FreshStore();
        EXPECT_FALSE(store.KeyExists("a", "f.save"));
        store.Save("a", Any(1), "f.save");
        // The check and the save both need the file, but the error is reported once.
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("f.save cannot be read")));
    }
    EXPECT_EQ(folder.Read("f.save.damaged"), "{\"a\": {\"$ty");
    // The second damaged file gets a number, so it does not overwrite the first.
    EXPECT_EQ(folder.Read("f.save.damaged2"), "[]");
    EXPECT_TRUE(FreshStore().KeyExists("a", "f.save"));
}

TEST_F(SaveStoreTest, AFileWithOneUnreadableEntryIsKeptToo) {
    const std::string bytes = R"({"a": {"$type": "int", "$value": "7"}})";
    folder.Write("f.save", bytes);
    SaveStore& store = FreshStore();
    // The value is a string where an int belongs, so the load gives 0 and the save would lose the
    // original. The whole file is copied aside first.
    store.Save("a", store.Load("a", "f.save", Any(0)), "f.save");

    EXPECT_THAT(TakeWarnings(), ElementsAre(HasSubstr("f.save: \"a\"")));
    EXPECT_EQ(folder.Read("f.save.damaged"), bytes);
}

TEST_F(SaveStoreTest, ANullEntryDoesNotReplaceASharedValue) {
    folder.Write("f.save", R"({"a": null})");
    const Any list(MakeShared<std::vector<int>>());

    // The caller's shared list must come back as the default, not be emptied by the null.
    EXPECT_EQ(FreshStore().Load("a", "f.save", list), list);
    EXPECT_THAT(TakeWarnings(), ElementsAre(HasSubstr("f.save: \"a\"")));
}

TEST_F(SaveStoreTest, AFolderThatCannotBeWrittenIsAnErrorNamingItAndTheRunKeepsWhatItSaved) {
    folder.Write("file", "");
    // An ordinary file in the folder's place fails even for root, whom permission bits would not
    // stop.
    const std::string file = folder.Path() + "/file";
    SaveStore& store = FreshStore();
    store.SetFolder(file, "given by --save-dir");
    store.CheckFolder();
    store.Save("a", Any(1), "f.save");
    EXPECT_THAT(
        TakeErrors(),
        ElementsAre(AllOf(testing::StartsWith("The save folder cannot be written: Not a directory"),
                          testing::EndsWith(file + " (given by --save-dir)")),
                    AllOf(testing::StartsWith("Could not save " + file + "/f.save"),
                          testing::EndsWith(file + " (given by --save-dir)"))));
    // The write failed, but the value stays in memory for this run.
    EXPECT_EQ(store.Load("a", "f.save", Any(0)), Any(1));

    store.SetFolder(folder.Path() + "/new/saves");
    // Missing folders, nested ones too, are created by the check.
    store.CheckFolder();
    EXPECT_THAT(TakeErrors(), IsEmpty());
    EXPECT_TRUE(std::filesystem::is_directory(folder.Path() + "/new/saves"));
}

TEST_F(SaveStoreTest, ANameCannotLeaveTheFolder) {
    // Parent paths, absolute paths, an empty name and backslashes are refused before anything is
    // written.
    for (const char* name : {"../f", "/tmp/f", "..", "", "a\\b"}) {
        EXPECT_THROW(FreshStore().Save("a", Any(1), name), std::invalid_argument) << name;
    }
}

}  // namespace

}  // namespace QZ::Vorlund::Engine
