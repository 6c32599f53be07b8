/*
 * Moves stores' text between memory and disk. Save turns a container into JSON and hands it to
 * Commit, which scrambles it, keeps aside what is unreadable on disk and then replaces all files
 * together; Read goes the other way through ReadJson. Both directions share EncryptDecrypt. File
 * work runs on the worker, and its exceptions come back at the co_await, where Commit and KeepCopy
 * turn them into a log line or complaint and false.
 */
#include "persistence/data_handler.h"

#include <filesystem>
#include <utf8.h>

#include "engine/base/files.h"
#include "engine/base/log.h"

namespace holeshot {
namespace {

std::string ReadJson(const std::string& filePath, const std::string& token) {
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    // Asked before the bytes are loaded, so an oversized file costs no memory. A file of exactly
    // 16 MiB still passes. file_size throws on a missing file, which is how a load without one
    // fails.
    if (std::filesystem::file_size(filePath) > DataHandler::kLargestFile) {
        throw std::length_error("far larger than any save the game writes");
    }
    const std::string bytes = ReadFile(filePath);
    // The mark has to go before unscrambling: it would count as one unit and shift the token by
    // one place for all the text after it.
    return DataHandler::EncryptDecrypt(bytes.substr(bytes.starts_with(kByteOrderMark) ? kByteOrderMark.size() : 0),
                                       token);
}

// The check reports by throwing, and so do a file that is too large and text that is not UTF-8.
// When the copy itself fails, that exception escapes, and Commit stops before it replaces
// anything.
void KeepIfUnreadable(const std::string& filePath, const std::string& token, void (*check)(std::string_view)) {
    try {
        if (FileExists(filePath)) check(ReadJson(filePath, token));
    } catch (const std::exception&) {
        KeepAsDamaged(filePath);
    }
}

}  // namespace

void KeepAsDamaged(const std::string& filePath) {
    const std::string bytes = ReadFile(filePath);
    std::string copy = filePath + ".damaged";
    for (int number = 2; FileExists(copy); ++number) {
        // An equal copy ends the search, so meeting the same damaged file again adds no further
        // copies.
        if (ReadFile(copy) == bytes) return;
        copy = fmt::format("{}.damaged.{}", filePath, number);
    }
    ReplaceFile(copy, bytes);
}

DataHandler::DataHandler(Worker& files, std::string folder) : files(files), folder(std::move(folder)) {
    // Before anything else touches the folder, since it drops every file that was being written.
    try {
        // The parameter of the same name has been moved from, so the member must be named through
        // this. On a first run there may be no folder yet.
        if (FileExists(this->folder)) FinishReplacements(this->folder);
    } catch (const std::exception& error) {
        LogError("Failed to finish the last save in {}: {}", this->folder, error.what());
    }
}

Task<bool> DataHandler::Commit(std::vector<Staged> staged) {
    try {
        // The work takes its own copy of the list, since the handler below still needs the paths
        // for its complaints.
        Task<> writing = files.Run([folder = folder, staged] {
            std::vector<FileReplacement> replacements;
            for (const Staged& file : staged) {
                KeepIfUnreadable(file.filePath, file.token, file.check);
                replacements.push_back({file.filePath, EncryptDecrypt(file.json, file.token)});
                for (const Companion& companion : file.companions) {
                    if (FileExists(companion.filePath) && !companion.readable(ReadFile(companion.filePath))) {
                        KeepAsDamaged(companion.filePath);
                    }
                    replacements.push_back({companion.filePath, companion.bytes});
                }
            }
            // Comes after every file has been checked, so a failure to keep a damaged one leaves
            // all of them untouched.
            ReplaceFiles(folder, replacements);
        });
        co_await writing;
        co_return true;
    } catch (const std::exception& error) {
        for (const Staged& file : staged) file.complain(file.filePath, error.what());
    }
    co_return false;
}

Task<bool> DataHandler::KeepCopy(std::string filePath) {
    Task<> keeping = files.Run([filePath] {
        // A missing file counts as success, as there is nothing to keep.
        if (FileExists(filePath)) KeepAsDamaged(filePath);
    });
    try {
        co_await keeping;
        co_return true;
    } catch (const std::exception& error) {
        LogError("Failed to keep a copy of {}: {}", filePath, error.what());
    }
    co_return false;
}

std::string DataHandler::EncryptDecrypt(std::string_view data, std::string_view token) {
    std::u16string units;
    utf8::utf8to16(data.begin(), data.end(), std::back_inserter(units));
    // The token repeats: with three characters, unit 4 meets character 1. An ASCII token changes
    // only the low seven bits of a unit, so surrogate pairs stay valid for the way back to UTF-8.
    for (size_t i = 0; !token.empty() && i < units.size(); ++i) units[i] ^= token[i % token.size()];
    std::string text;
    utf8::utf16to8(units.begin(), units.end(), std::back_inserter(text));
    return text;
}

bool DataHandler::DataExists(const std::string& filePath) { return FileExists(filePath); }

void DataHandler::ComplainOfSave(const std::string& filePath, std::string_view reason) {
    LogError("Failed to save data to file {0}. Exception: {1}", filePath, reason);
}

void DataHandler::ComplainOfLoad(const std::string& filePath, std::string_view reason) {
    LogError("Failed to load data from file (it likely does not exist) {0}. Exception: {1}", filePath, reason);
}

Task<bool> DataHandler::Save(std::string filePath, std::string token, std::function<std::string()> serialise,
                             Check check, Complaint complain) {
    std::string json;
    try {
        // Runs ahead of the co_await, so the container is not read again once the file work is
        // under way. A failure here ends the save before anything is staged.
        json = serialise();
    } catch (const std::exception& error) {
        complain(filePath, error.what());
        co_return false;
    }
    std::vector<Staged> staged;
    staged.push_back({std::move(filePath), std::move(token), std::move(json), check, complain});
    const bool saved = co_await Commit(std::move(staged));
    co_return saved;
}

Task<std::string> DataHandler::Read(const std::string& filePath, const std::string& token) {
    // Both strings are copied, since the references may be gone by the time the worker gets to
    // them.
    return files.Run([filePath, token] { return ReadJson(filePath, token); });
}

}  // namespace holeshot
