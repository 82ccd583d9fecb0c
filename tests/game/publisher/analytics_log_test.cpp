// The offline analytics file: rotated at its size limit so it never grows without bound,
// and never written through a FIFO or a link planted in its place.
#include <sys/stat.h>

#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "src/core/storage/AtomicFile.h"
#include "src/platform/publisher/local/AnalyticsLog.h"
#include "tests/game/TestSupport.h"

using testing_support::TempDataDir;

TEST(AnalyticsLog, TheFileIsRotatedAtItsSizeLimit) {
    TempDataDir dir;
    const std::string line(99, 'x');  // 100 bytes with its newline
    for (int i = 0; i < 35; ++i)
        AnalyticsLog::AppendLine(dir.file("a.jsonl"), dir.file("a.1.jsonl"), line, 1000);
    // 35 lines of 100 bytes with room for 10 a file: two rotations, the last one kept.
    EXPECT_EQ(std::filesystem::file_size(dir.file("a.jsonl")), 500u);
    EXPECT_EQ(std::filesystem::file_size(dir.file("a.1.jsonl")), 1000u);
    EXPECT_EQ(dir.Names(), (std::vector<std::string>{"a.1.jsonl", "a.jsonl"}));

    // The game's own file through the real path, at the real limit.
    AnalyticsLog log;
    log.Append({{"event", "level_start"}});
    EXPECT_TRUE(dir.Exists(AnalyticsLog::FILE_NAME));
    EXPECT_LT(std::filesystem::file_size(dir.file(AnalyticsLog::FILE_NAME)), AnalyticsLog::MAX_BYTES);
}

TEST(AnalyticsLog, AFifoOrALinkInItsPlaceIsRefusedAtOnce) {
    TempDataDir dir;
    ASSERT_EQ(::mkfifo(dir.file("fifo.jsonl").c_str(), 0644), 0);
    EXPECT_THROW(AnalyticsLog::AppendLine(dir.file("fifo.jsonl"), dir.file("f.1.jsonl"), "{}", 1000),
                 AtomicFile::IoError);
    dir.Write("victim.txt", "precious");
    std::filesystem::create_symlink(dir.file("victim.txt"), dir.file("link.jsonl"));
    EXPECT_THROW(AnalyticsLog::AppendLine(dir.file("link.jsonl"), dir.file("l.1.jsonl"), "{}", 1000),
                 AtomicFile::IoError);
    EXPECT_EQ(dir.Read("victim.txt"), "precious");
}
