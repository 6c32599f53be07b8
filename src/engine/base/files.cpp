/*
 * Reads, writes and replaces whole files with POSIX calls, and throws failures as
 * std::system_error. A replacement is written and synced under a ".tmp" name, then renamed over
 * its target. Several are tied together by a journal of their names, and the journal's own rename
 * is the moment of decision. FinishReplacements replays a journal that was left behind and then
 * deletes staged leftovers, so it must not run while a replacement is under way in that folder.
 * Steps is told of the stages as they come.
 */
#include "engine/base/files.h"

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <mutex>
#include <system_error>
#include <unistd.h>

namespace holeshot {
namespace {

namespace fs = std::filesystem;

// Reads errno, so nothing that could change it may run between the failed call and this one.
[[noreturn]] void Fail(const std::string& path) { throw std::system_error(errno, std::generic_category(), path); }

// Counts what goes through File, including failed opens and folders opened for syncing. FileExists
// and ListFiles do not add to it.
thread_local int64_t opensOnThisThread = 0;

class File {
public:
    // Opens through the member, since the parameter has been moved from by then; this relies on
    // `path` being declared before `handle`. When the constructor throws, the destructor does not
    // run, so a bad handle is never closed.
    File(std::string path, int flags)
        : path(std::move(path)), handle(open(this->path.c_str(), flags | O_CLOEXEC, 0644)) {
        ++opensOnThisThread;
        if (handle < 0) Fail(this->path);
    }
    File(const File&) = delete;
    File& operator=(const File&) = delete;
    ~File() { close(handle); }

    std::string Read(size_t limit = std::string::npos) {
        std::string bytes;
        char block[16384];
        while (bytes.size() < limit) {
            // Asks for no more than is still wanted: with a limit of 20000 and a full first block
            // of 16384, the next read asks for 3616. A read interrupted by a signal is tried
            // again.
            const ssize_t count = read(handle, block, std::min(sizeof block, limit - bytes.size()));
            if (count == 0) break;
            if (count > 0) bytes.append(block, count);
            if (count < 0 && errno != EINTR) Fail(path);
        }
        return bytes;
    }

    void Write(std::string_view bytes) {
        while (!bytes.empty()) {
            // A write may take only part of the bytes, so the view shrinks by what was taken until
            // nothing is left.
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
constexpr std::string_view kStaged = ".tmp";
// Starts with a slash so that it can be appended to a folder. IsAside cuts the slash off to
// compare names.
constexpr std::string_view kJournal = "/replacing.journal";

/// Lets a test see each step of the file work (HOLESHOT_FILE_TRACE names a file to append them to) and stop the
/// game with SIGKILL just before the step that HOLESHOT_KILL_AT_FILE_STEP counts to, from 1.
class Steps {
public:
    static Steps& Get() {
        static Steps steps;
        return steps;
    }

    void Before(std::string_view kind, const std::string& path) {
        // Without either variable nothing is counted or locked.
        if (!trace && killAt == 0) return;
        const std::scoped_lock lock(mutex);
        ++count;
        if (trace) {
            std::fprintf(trace, "%lld %.*s %s\n", count, static_cast<int>(kind.size()), kind.data(), path.c_str());
            // Flushed at once, because SIGKILL would lose whatever is still in the buffer.
            std::fflush(trace);
        }
        if (count == killAt) raise(SIGKILL);
    }

    /// After each whole replacement, with what the folder then holds.
    void Done(const std::string& folder) {
        // The digest reads the whole folder again, so it is worked out only when there is a trace
        // to write it to.
        if (!trace) return;
        const std::scoped_lock lock(mutex);
        std::fprintf(trace, "%lld done %llu\n", count, static_cast<unsigned long long>(FolderDigest(folder)));
        std::fflush(trace);
    }

private:
    Steps() {
        if (const char* path = std::getenv("HOLESHOT_FILE_TRACE")) trace = std::fopen(path, "a");
        if (const char* step = std::getenv("HOLESHOT_KILL_AT_FILE_STEP")) killAt = std::atoll(step);
    }

    std::mutex mutex;
    std::FILE* trace = nullptr;
    long long killAt = 0;
    long long count = 0;
};

void Rename(const std::string& from, const std::string& to) {
    if (rename(from.c_str(), to.c_str()) != 0) Fail(to);
}

// Syncing a folder is what puts renames and removals in it on the disk; syncing a file covers only
// the file.
void SyncFolder(const std::string& folder) { File(folder, O_RDONLY | O_DIRECTORY).Sync(); }

std::string StagedPath(const std::string& path) { return path + std::string(kStaged); }

void WriteSynced(const std::string& path, std::string_view bytes) {
    File file(path, kOverwrite);
    file.Write(bytes);
    // Must come before the rename that follows in the callers, or a power cut could leave the new
    // name on incomplete bytes.
    file.Sync();
}

bool IsAside(std::string_view name) {
    return name.ends_with(kStaged) || name.ends_with(kJournal.substr(1)) || name.find(".damaged") != name.npos;
}

}  // namespace

int64_t FilesOpenedOnThisThread() { return opensOnThisThread; }

bool FileExists(const std::string& path) { return access(path.c_str(), F_OK) == 0; }

std::string ReadFile(const std::string& path) { return File(path, O_RDONLY).Read(); }

std::string ReadFileStart(const std::string& path, size_t count) { return File(path, O_RDONLY).Read(count); }

void WriteFile(const std::string& path, std::string_view bytes) {
    // Made absolute first, because a bare name such as "a.txt" has an empty parent path.
    fs::create_directories(fs::absolute(path).parent_path());
    File(path, kOverwrite).Write(bytes);
}

void ReplaceFile(const std::string& path, std::string_view bytes) {
    const std::string temporary = StagedPath(path);
    try {
        Steps::Get().Before("stage", path);
        WriteSynced(temporary, bytes);
        Steps::Get().Before("replace", path);
        Rename(temporary, path);
    } catch (const std::system_error&) {
        // The staged file may not exist yet, so the result is ignored and the first error is the
        // one passed on.
        unlink(temporary.c_str());
        throw;
    }
    Steps::Get().Done(fs::path(path).parent_path());
}

void ReplaceFiles(const std::string& folder, const std::vector<FileReplacement>& files) {
    // One rename is already all or nothing, so a single file needs no journal.
    if (files.size() == 1) return ReplaceFile(files[0].path, files[0].bytes);
    if (files.empty()) return;
    const std::string journal = folder + std::string(kJournal);
    // One more for the slash, so that the journal holds relative names: "saves/a.json" in "saves"
    // is written as "a.json".
    const size_t prefix = folder.size() + 1;
    std::string names;
    try {
        for (const FileReplacement& file : files) {
            if (!file.path.starts_with(folder + "/"))
                throw std::invalid_argument(file.path + " lies outside " + folder);
            Steps::Get().Before("stage", file.path);
            WriteSynced(StagedPath(file.path), file.bytes);
            names += file.path.substr(prefix) + "\n";
        }
        // Once the journal is in place, the replacements are decided: a start after a kill completes them.
        Steps::Get().Before("stage", journal);
        WriteSynced(StagedPath(journal), names);
        Steps::Get().Before("decide", journal);
        Rename(StagedPath(journal), journal);
        SyncFolder(folder);
    } catch (const std::exception&) {
        for (const FileReplacement& file : files) unlink(StagedPath(file.path).c_str());
        unlink(StagedPath(journal).c_str());
        throw;
    }
    // From here on a failure leaves the journal for the next start to finish.
    for (const FileReplacement& file : files) {
        Steps::Get().Before("replace", file.path);
        Rename(StagedPath(file.path), file.path);
    }
    // The journal may go only once the renames are on the disk, or a power cut could leave some
    // files old with nothing to finish them.
    SyncFolder(folder);
    Steps::Get().Before("forget", journal);
    if (unlink(journal.c_str()) != 0) Fail(journal);
    // A journal that came back after a power cut would replay over the next replacements' staged files.
    SyncFolder(folder);
    Steps::Get().Done(folder);
}

// The folder must exist, since syncing it opens it.
void FinishReplacements(const std::string& folder) {
    const std::string journal = folder + std::string(kJournal);
    if (FileExists(journal)) {
        const std::string names = ReadFile(journal);
        for (size_t start = 0, end; (end = names.find('\n', start)) != names.npos; start = end + 1) {
            const std::string path = folder + "/" + names.substr(start, end - start);
            // A missing staged file means that its rename was done before the kill. Skipping it
            // lets the replay run again from the start if it is interrupted too.
            if (FileExists(StagedPath(path))) Rename(StagedPath(path), path);
        }
        SyncFolder(folder);
        if (unlink(journal.c_str()) != 0) Fail(journal);
    }
    // Must follow the replay: only now is anything still staged known to be undecided. This also
    // removes a journal that was staged but never renamed.
    for (const std::string& staged : ListFiles(folder, kStaged)) unlink((folder + "/" + staged).c_str());
    SyncFolder(folder);
}

uint64_t FolderDigest(const std::string& folder) {
    // FNV-1a over each name and its bytes, in order.
    uint64_t digest = 14695981039346656037u;
    const auto mix = [&](std::string_view bytes) {
        for (const char byte : bytes) digest = (digest ^ static_cast<unsigned char>(byte)) * 1099511628211u;
        // An extra round closes each piece, so that name "ab" with bytes "c" does not mix like
        // name "a" with bytes "bc".
        digest = (digest ^ 0xff) * 1099511628211u;
    };
    // The list comes sorted, so the digest does not depend on the order in which the disk returns
    // names. An empty ending matches every file.
    for (const std::string& name : ListFiles(folder, "")) {
        if (IsAside(name)) continue;
        mix(name);
        mix(ReadFile(folder + "/" + name));
    }
    return digest;
}

std::vector<std::string> ListFiles(const std::string& folder, std::string_view ending) {
    std::vector<std::string> names;
    if (!FileExists(folder)) return names;
    // Appending an empty part adds a slash only where there is none, so "saves" and "saves/" both
    // give 6.
    const size_t prefix = (fs::path(folder) / "").native().size();
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        const std::string& path = entry.path().native();
        if (path.ends_with(ending) && entry.is_regular_file()) names.push_back(path.substr(prefix));
    }
    std::ranges::sort(names);
    return names;
}

// On Linux this link leads to the running program's file, whatever the working folder is.
std::string ProgramFolder() { return fs::read_symlink("/proc/self/exe").parent_path(); }

}  // namespace holeshot
