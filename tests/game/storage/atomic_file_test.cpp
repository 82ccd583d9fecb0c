// A write of the text the file already holds from this process's last write is left out
// (the synced copy is there); any change to the file since then makes the write happen.
#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "src/core/storage/AtomicFile.h"
#include "tests/game/TestSupport.h"

using testing_support::TempDataDir;

namespace {
ino_t InodeOf(const std::string& path) {
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0 ? st.st_ino : 0;
}
}  // namespace

TEST(AtomicFile, TheSameTextAgainLeavesTheFileAlone) {
    TempDataDir dir;
    const std::string path = dir.file("save.json");
    AtomicFile::Write(path, "{\"Level\":3}");
    const ino_t first = InodeOf(path);
    AtomicFile::Write(path, "{\"Level\":3}");
    EXPECT_EQ(InodeOf(path), first) << "no new file renamed over the old one";
    AtomicFile::Write(path, "{\"Level\":4}");
    EXPECT_NE(InodeOf(path), first);
    EXPECT_EQ(dir.Read("save.json"), "{\"Level\":4}");
}

TEST(AtomicFile, AFileChangedSinceTheLastWriteIsWrittenAgain) {
    const struct {
        const char* name;
        std::function<void(const TempDataDir&)> change;
    } cases[] = {
        {"edited in place, same size", [](const TempDataDir& d) { d.Write("save.json", "{\"Level\":9}"); }},
        {"removed", [](const TempDataDir& d) { std::filesystem::remove(d.file("save.json")); }},
        {"replaced by another file",
         [](const TempDataDir& d) {
             d.Write("other.json", "{\"Level\":3}");
             std::filesystem::rename(d.file("other.json"), d.file("save.json"));
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempDataDir dir;
        const std::string path = dir.file("save.json");
        AtomicFile::Write(path, "{\"Level\":3}");
        c.change(dir);
        AtomicFile::Write(path, "{\"Level\":3}");
        EXPECT_EQ(dir.Read("save.json"), "{\"Level\":3}");
        AtomicFile::Write(path, "{\"Level\":3}");  // and now it is ours again: left alone
        EXPECT_EQ(dir.Read("save.json"), "{\"Level\":3}");
    }
}
