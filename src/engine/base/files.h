#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace holeshot {

// Failures are thrown as std::system_error, naming the path.

bool FileExists(const std::string& path);
std::string ReadFile(const std::string& path);
/// No more than the first `count` bytes.
std::string ReadFileStart(const std::string& path, size_t count);

/// How many files this thread has opened, so that a test can show that the main thread leaves the disk alone.
int64_t FilesOpenedOnThisThread();

/// Writes in place, making the folders on the way. For files that can be made again.
void WriteFile(const std::string& path, std::string_view bytes);

/// Writes beside the file, syncs and renames, so that a failure or a power cut leaves the old file whole.
void ReplaceFile(const std::string& path, std::string_view bytes);

struct FileReplacement {
    std::string path;
    std::string bytes;
};

/// Replaces every file as one, through a journal in `folder`, where they all lie: a kill or a power cut at any moment
/// leaves them, once `FinishReplacements` has run, all as they were or all as they are to be.
void ReplaceFiles(const std::string& folder, const std::vector<FileReplacement>& files);

/// Completes the replacements that a kill interrupted after they were decided, and drops those that were not.
/// Runs before anything in `folder` is read.
void FinishReplacements(const std::string& folder);

/// One number for what the files in `folder` hold, leaving out what is half-written or kept aside.
uint64_t FolderDigest(const std::string& folder);

/// The files below `folder` with this ending, relative to it and sorted. None when the folder is missing.
std::vector<std::string> ListFiles(const std::string& folder, std::string_view ending);

/// Where the running program lives, with `content` and `assets` beside it.
std::string ProgramFolder();

}  // namespace holeshot
