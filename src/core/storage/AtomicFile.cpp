#include "src/core/storage/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <map>
#include <random>

namespace AtomicFile {

namespace {
[[noreturn]] void Fail(const std::string& what, const std::string& path, int error) {
    throw IoError(what + " " + path + ": " + std::strerror(error));
}

std::string FolderOf(const std::string& path) {
    std::filesystem::path p(path);
    return p.has_parent_path() ? p.parent_path().string() : std::string(".");
}

std::string FileNameOf(const std::string& path) {
    return std::filesystem::path(path).filename().string();
}

// Temporary names: ".<name>.<16 random hex digits>.tmp" beside the target.
std::string TemporaryPrefix(const std::string& path) {
    return "." + FileNameOf(path) + ".";
}
constexpr const char* kTemporarySuffix = ".tmp";

std::string RandomHex() {
    static std::random_device device;  // the system's unpredictable source
    static const char digits[] = "0123456789abcdef";
    std::string text;
    for (int i = 0; i < 4; ++i) {
        unsigned value = device();
        for (int k = 0; k < 4; ++k, value >>= 4) text += digits[value & 15];
    }
    return text;
}

const char* KindOf(mode_t mode) {
    if (S_ISDIR(mode)) return "a directory";
    if (S_ISFIFO(mode)) return "a FIFO";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
    if (S_ISSOCK(mode)) return "a socket";
    return "not a regular file";
}

// Checks that the open file is a regular file and puts it back in blocking mode.
void RequireRegular(int fd, const std::string& path) {
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        int error = errno;
        ::close(fd);
        Fail("cannot read", path, error);
    }
    if (!S_ISREG(st.st_mode)) {
        ::close(fd);
        throw IoError("refused " + path + ": it is " + KindOf(st.st_mode) + ", not a regular file");
    }
    int flags = ::fcntl(fd, F_GETFL);
    if (flags >= 0) ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
}

void WriteAll(int fd, const std::string& text, const std::string& path) {
    const char* p = text.data();
    std::size_t left = text.size();
    while (left > 0) {
        ssize_t n = ::write(fd, p, left);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) Fail("cannot write", path, n < 0 ? errno : EIO);
        p += n;
        left -= std::size_t(n);
    }
}

// Makes the rename itself durable; a folder that cannot be synced is not an error.
void SyncFolder(const std::string& folder) {
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

// Creates a new temporary file beside `path`: exclusive, never through a link.
int CreateTemporary(const std::string& path, std::string& temp) {
    const std::string base = FolderOf(path) + "/" + TemporaryPrefix(path);
    for (int attempt = 0; attempt < 16; ++attempt) {
        temp = base + RandomHex() + kTemporarySuffix;
        int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
        if (fd >= 0) return fd;
        if (errno != EEXIST) Fail("cannot create", temp, errno);
    }
    Fail("cannot create a temporary file for", path, EEXIST);
}
/// What this process last wrote to a path, and the file it made there.
struct Written {
    std::string text;
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
};

std::map<std::string, Written>& LastWritten() {
    static std::map<std::string, Written> written;
    return written;
}

bool SameFile(const Written& w, const struct stat& st) {
    return S_ISREG(st.st_mode) && st.st_dev == w.device && st.st_ino == w.inode && st.st_size == w.size;
}

}  // namespace

void Write(const std::string& path, const std::string& text) {
    // The same text again over the file this process made and synced, which still holds
    // that text (read back: a few hundred bytes cost far less than two syncs): the durable
    // copy is already there. Saving one state twice in a frame paid two syncs a time, most
    // of a level's load frame.
    auto& written = LastWritten();
    if (auto it = written.find(path); it != written.end()) {
        struct stat st {};
        bool same = it->second.text == text && ::lstat(path.c_str(), &st) == 0 && SameFile(it->second, st);
        if (same) {
            try {
                same = Read(path, text.size() + 1) == text;
            } catch (const IoError&) {
                same = false;
            }
        }
        if (same) return;
        written.erase(it);
    }
    std::string temp;
    int fd = CreateTemporary(path, temp);
    try {
        WriteAll(fd, text, temp);
        if (::fsync(fd) != 0) Fail("cannot sync", temp, errno);
    } catch (...) {
        ::close(fd);
        ::unlink(temp.c_str());
        throw;
    }
    if (::close(fd) != 0) {
        int error = errno;
        ::unlink(temp.c_str());
        Fail("cannot close", temp, error);
    }
    if (::rename(temp.c_str(), path.c_str()) != 0) {
        int error = errno;
        ::unlink(temp.c_str());
        Fail("cannot replace", path, error);
    }
    SyncFolder(FolderOf(path));
    struct stat st {};
    if (::lstat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode))
        written[path] = Written{text, st.st_dev, st.st_ino, st.st_size};
}

std::optional<std::string> Read(const std::string& path, std::size_t maxBytes) {
    // Non-blocking, so that opening a FIFO returns at once; RequireRegular refuses it.
    int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENOENT) return std::nullopt;
        Fail("cannot open", path, errno);
    }
    RequireRegular(fd, path);
    struct stat st {};
    if (::fstat(fd, &st) == 0 && std::size_t(st.st_size) > maxBytes) {
        ::close(fd);
        throw IoError("file too large: " + path + " (" + std::to_string(st.st_size) + " bytes)");
    }
    std::string text;
    char buffer[16384];
    for (;;) {
        ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            int error = errno;
            ::close(fd);
            Fail("cannot read", path, error);
        }
        if (n == 0) break;
        text.append(buffer, std::size_t(n));
        if (text.size() > maxBytes) {
            ::close(fd);
            throw IoError("file too large: " + path);
        }
    }
    ::close(fd);
    return text;
}

void Append(const std::string& path, const std::string& text) {
    int fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC,
                    0644);
    if (fd < 0) Fail("cannot open", path, errno);
    RequireRegular(fd, path);
    try {
        WriteAll(fd, text, path);
    } catch (...) {
        ::close(fd);
        throw;
    }
    if (::close(fd) != 0) Fail("cannot close", path, errno);
}

std::string MoveAside(const std::string& path, const std::string& suffix) {
    std::string target = path + suffix;
    std::error_code ec;
    for (int n = 2; std::filesystem::exists(std::filesystem::symlink_status(target, ec)); ++n)
        target = path + suffix + "-" + std::to_string(n);
    if (::rename(path.c_str(), target.c_str()) != 0) Fail("cannot move aside", path, errno);
    return target;
}

bool IsLink(const std::string& path) {
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0 && S_ISLNK(st.st_mode);
}

int RemoveLeftovers(const std::string& path) {
    const std::string prefix = TemporaryPrefix(path);
    int removed = 0;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(FolderOf(path), ec)) {
        std::string name = entry.path().filename().string();
        bool ours = name.size() > prefix.size() + std::strlen(kTemporarySuffix) && name.rfind(prefix, 0) == 0 &&
                    name.compare(name.size() - std::strlen(kTemporarySuffix), std::string::npos, kTemporarySuffix) == 0;
        // unlink removes a link itself, never what it points to.
        if (ours && ::unlink(entry.path().c_str()) == 0) ++removed;
    }
    return removed;
}

}  // namespace AtomicFile
