// Saves that fail: each is retried, logged as an error and raised to the game (the notice
// on screen, the result line), and the next save tries again, so no state of the data
// folder makes saves fail for good without anyone knowing.
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Paths.h"
#include "src/core/storage/Storage.h"
#include "tests/game/TestSupport.h"

using Tavro::Storage::Storage;
using testing_support::LogCapture;
using testing_support::TempDataDir;

namespace {

struct Failures {
    Failures() {
        token = Storage::SaveFailed().Subscribe([this](std::string why) { reasons.push_back(why); });
    }
    ~Failures() { Storage::SaveFailed().Unsubscribe(token); }
    engine::EventToken token;
    std::vector<std::string> reasons;
};

}  // namespace

TEST(SaveFailures, AFailedSaveIsReportedAndTheNextSaveTriesAgain) {
    enum class Fault { FullDisk, FolderIsAFile };
    for (Fault fault : {Fault::FullDisk, Fault::FolderIsAFile}) {
        SCOPED_TRACE(int(fault));
        TempDataDir dir;
        Storage::Data().Level = 3;
        ASSERT_TRUE(Storage::Save());
        Failures failures;
        LogCapture log;
        Storage::Data().Level = 4;
        if (fault == Fault::FullDisk) {
            testing_support::FullDisk full;
            EXPECT_FALSE(Storage::Save());
        } else {
            dir.Write("not-a-folder", "x");
            engine::Paths::SetPersistentDataPath(dir.file("not-a-folder"));
            EXPECT_FALSE(Storage::Save());
        }
        EXPECT_TRUE(Storage::LastSaveFailed());
        EXPECT_FALSE(Storage::LastSaveError().empty());
        EXPECT_EQ(failures.reasons.size(), 1u) << "raised once per failed save, after its retries";
        EXPECT_EQ(log.Count("Error: Progress could not be saved (3 attempts)"), 1);

        engine::Paths::SetPersistentDataPath(dir.path());
        EXPECT_TRUE(Storage::Save()) << "the fault has gone: the next save succeeds";
        EXPECT_FALSE(Storage::LastSaveFailed());
        EXPECT_TRUE(log.Has("Progress saved again"));
        Storage::Reset();
        EXPECT_EQ(Storage::Data().Level, 4);
    }
}

TEST(SaveFailures, ADataFolderThatVanishedIsMadeAgain) {
    TempDataDir dir;
    Storage::Data().Level = 2;
    std::filesystem::remove_all(dir.path());
    Failures failures;
    EXPECT_TRUE(Storage::Save());
    EXPECT_TRUE(failures.reasons.empty());
    Storage::Reset();
    EXPECT_EQ(Storage::Data().Level, 2);
}
