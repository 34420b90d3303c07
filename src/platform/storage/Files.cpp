/*
 * Wraps POSIX file calls so that errors become exceptions naming the path. OpenFile owns a
 * descriptor for the length of one operation, and its loops finish what a single read or write
 * leaves undone. Replace builds on it by preparing a second file, and only a rename makes that one
 * visible under the real name.
 */
#include "platform/storage/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <system_error>

namespace {

constexpr off_t kLargestFile = 16 << 20;

[[noreturn]] void Fail(const char* action, const std::string& path, int error = errno) {
    throw std::system_error(error, std::generic_category(), std::string("cannot ") + action + " " + path);
}

class OpenFile {
public:
    // Without O_NONBLOCK, a pipe in the file's place would hang the game.
    OpenFile(std::string path, int flags)
        : path_(std::move(path)), descriptor_(open(path_.c_str(), flags | O_CLOEXEC | O_NONBLOCK, 0644)) {
        if (descriptor_ < 0) Fail("open", path_);
    }
    ~OpenFile() { close(descriptor_); }
    // A copy would close the same descriptor twice.
    OpenFile(const OpenFile&) = delete;

    off_t Size() const {
        struct stat status {};
        if (fstat(descriptor_, &status) != 0) Fail("inspect", path_);
        // A directory can be opened for reading, so the kind of file has to be checked here.
        if (!S_ISREG(status.st_mode)) Fail("use", path_, S_ISDIR(status.st_mode) ? EISDIR : EINVAL);
        return status.st_size;
    }

    std::string ReadAll() const {
        const off_t size = Size();
        if (size > kLargestFile) Fail("read", path_, EFBIG);
        std::string bytes(size, '\0');
        for (std::size_t filled = 0; filled < bytes.size();) {
            const ssize_t count = read(descriptor_, bytes.data() + filled, bytes.size() - filled);
            if (count < 0 && errno != EINTR) Fail("read", path_);
            // The file shrank after it was measured: with 100 bytes expected and 60 read, this
            // cuts the text to 60 and ends the loop.
            if (count == 0) bytes.resize(filled);
            if (count > 0) filled += count;
        }
        return bytes;
    }

    void Write(std::string_view bytes) const {
        while (!bytes.empty()) {
            const ssize_t count = write(descriptor_, bytes.data(), bytes.size());
            if (count < 0 && errno != EINTR) Fail("write", path_);
            // A write may take only part of the bytes; the rest goes round again, as does an
            // interrupted call.
            if (count > 0) bytes.remove_prefix(count);
        }
    }

    void Sync() const {
        if (fsync(descriptor_) != 0) Fail("sync", path_);
    }

private:
    // Must stay ahead of `descriptor_`, whose initializer uses it.
    std::string path_;
    int descriptor_;
};

}  // namespace

bool Files::Exists(const std::string& path) {
    return access(path.c_str(), F_OK) == 0;
}

std::optional<std::string> Files::Read(const std::string& path) {
    // Only a missing file gives nothing. On other errors, such as a forbidden folder, opening goes
    // ahead and throws with the reason.
    if (!Exists(path) && errno == ENOENT) return std::nullopt;
    return OpenFile(path, O_RDONLY).ReadAll();
}

void Files::Replace(const std::string& path, std::string_view bytes) {
    const std::string beside = path + ".new";
    try {
        const OpenFile file(beside, O_WRONLY | O_CREAT | O_TRUNC);
        file.Write(bytes);
        // Must precede the rename, or a power cut could leave the real name on a file whose bytes
        // never reached the disk.
        file.Sync();
        Rename(beside, path);
    } catch (const std::system_error&) {
        // Clears away the unfinished file; the one at `path` has not been touched.
        unlink(beside.c_str());
        throw;
    }
}

std::size_t Files::Append(const std::string& path, std::string_view bytes) {
    const OpenFile file(path, O_WRONLY | O_CREAT | O_APPEND);
    file.Write(bytes);
    return file.Size();
}

void Files::Rename(const std::string& from, const std::string& to) {
    if (std::rename(from.c_str(), to.c_str()) != 0) Fail("replace", to);
}

void Files::Delete(const std::string& path) {
    if (unlink(path.c_str()) != 0 && errno != ENOENT) Fail("delete", path);
}
