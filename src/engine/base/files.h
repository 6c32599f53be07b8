#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace holeshot {

// Failures are thrown as std::system_error, naming the path.

bool FileExists(const std::string& path);
std::string ReadFile(const std::string& path);

/// Writes in place, making the folders on the way. For files that can be made again.
void WriteFile(const std::string& path, std::string_view bytes);

/// Writes beside the file, syncs and renames, so that a failure or a power cut leaves the old file whole.
void ReplaceFile(const std::string& path, std::string_view bytes);

/// The files below `folder` with this ending, relative to it and sorted. None when the folder is missing.
std::vector<std::string> ListFiles(const std::string& folder, std::string_view ending);

/// Where the running program lives, with `content` and `assets` beside it.
std::string ProgramFolder();

}  // namespace holeshot
