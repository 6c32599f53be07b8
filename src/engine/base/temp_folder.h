/*
 * Makes a uniquely named folder under the system's temporary directory and deletes it, contents
 * included, on destruction.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

namespace holeshot {

/// An empty folder that is removed with this object.
class TempFolder {
public:
    TempFolder() : path(std::filesystem::temp_directory_path() / "holeshot-XXXXXX") {
        // mkdtemp overwrites the X's in place, so `path` then holds the real name.
        if (!mkdtemp(path.data())) throw std::runtime_error("cannot make " + path);
    }
    // A copy would remove the same folder twice.
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder() { std::filesystem::remove_all(path); }

    const std::string& Path() const { return path; }
    std::string operator/(const std::string& name) const { return path + "/" + name; }

private:
    std::string path;
};

}  // namespace holeshot
