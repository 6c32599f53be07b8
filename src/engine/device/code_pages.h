#pragma once

#include <cstddef>
#include <string_view>

namespace holeshot {

/// Tells the kernel that the code of each loaded library whose file name starts with `library` need not stay in
/// memory: its pages are read back from the file's cache when next run. Only pages that are the file's own are
/// given back, never ones the loader or the library wrote to. An empty name stands for every one, the game's own code
/// among them. Returns the bytes of code covered, 0 when no such library is loaded.
size_t ReleaseLibraryCode(std::string_view library);

/// What the process holds in memory of files it maps, its libraries' code among them, in bytes.
size_t ResidentFileBytes();

}  // namespace holeshot
