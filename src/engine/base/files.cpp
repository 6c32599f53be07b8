#include "engine/base/files.h"

#include <algorithm>
#include <fcntl.h>
#include <filesystem>
#include <system_error>
#include <unistd.h>

namespace holeshot {
namespace {

namespace fs = std::filesystem;

[[noreturn]] void Fail(const std::string& path) { throw std::system_error(errno, std::generic_category(), path); }

class File {
public:
    File(std::string path, int flags)
        : path(std::move(path)), handle(open(this->path.c_str(), flags | O_CLOEXEC, 0644)) {
        if (handle < 0) Fail(this->path);
    }
    File(const File&) = delete;
    File& operator=(const File&) = delete;
    ~File() { close(handle); }

    std::string Read() {
        std::string bytes;
        char block[16384];
        while (const ssize_t count = read(handle, block, sizeof block)) {
            if (count > 0) bytes.append(block, count);
            if (count < 0 && errno != EINTR) Fail(path);
        }
        return bytes;
    }

    void Write(std::string_view bytes) {
        while (!bytes.empty()) {
            const ssize_t count = write(handle, bytes.data(), bytes.size());
            if (count > 0) bytes.remove_prefix(count);
            if (count < 0 && errno != EINTR) Fail(path);
        }
    }

    void Sync() {
        if (fsync(handle) != 0) Fail(path);
    }

private:
    std::string path;
    int handle;
};

constexpr int kOverwrite = O_WRONLY | O_CREAT | O_TRUNC;

}  // namespace

bool FileExists(const std::string& path) { return access(path.c_str(), F_OK) == 0; }

std::string ReadFile(const std::string& path) { return File(path, O_RDONLY).Read(); }

void WriteFile(const std::string& path, std::string_view bytes) {
    fs::create_directories(fs::absolute(path).parent_path());
    File(path, kOverwrite).Write(bytes);
}

void ReplaceFile(const std::string& path, std::string_view bytes) {
    const std::string temporary = path + ".tmp";
    try {
        File file(temporary, kOverwrite);
        file.Write(bytes);
        file.Sync();
        if (rename(temporary.c_str(), path.c_str()) != 0) Fail(path);
    } catch (const std::system_error&) {
        unlink(temporary.c_str());
        throw;
    }
}

std::vector<std::string> ListFiles(const std::string& folder, std::string_view ending) {
    std::vector<std::string> names;
    if (!FileExists(folder)) return names;
    const size_t prefix = (fs::path(folder) / "").native().size();
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        const std::string& path = entry.path().native();
        if (path.ends_with(ending) && entry.is_regular_file()) names.push_back(path.substr(prefix));
    }
    std::ranges::sort(names);
    return names;
}

std::string ProgramFolder() { return fs::read_symlink("/proc/self/exe").parent_path(); }

}  // namespace holeshot
