#pragma once

#include "engine/tasks/worker.h"
#include "persistence/archive.h"

namespace holeshot {

/// The codec that every store's file passes through: JSON, scrambled by 16-bit unit with the store's token.
///
/// Containers are serialised and parsed on the main thread. The files are read and written by one worker, one at a
/// time and first come, first served. A file is only ever replaced whole, and never unless it is readable or a copy
/// of it has been kept.
class DataHandler {
public:
    /// Logs a failure.
    using Complaint = void (*)(const std::string& filePath, std::string_view reason);

    /// A file above this is damaged, and is not read: it would stall the start for minutes.
    static constexpr uintmax_t kLargestFile = 16 << 20;

    /// Throws when the text does not hold the store's container.
    using Check = void (*)(std::string_view json);

    /// A file written as it is, beside a store's own, such as a picture that the store names.
    struct Companion {
        std::string filePath;
        std::string bytes;
        /// False when the bytes on disk are damaged, which are then kept aside before the file is replaced.
        bool (*readable)(std::string_view bytes);
    };

    /// One file of a commit, with its container already serialised, and the files that go with it.
    struct Staged {
        std::string filePath;
        std::string token;
        std::string json;
        Check check;
        Complaint complain;
        std::vector<Companion> companions = {};
    };

    /// Finishes or drops, before any other file work, a commit that a kill interrupted.
    DataHandler(Worker& files, std::string folder);

    std::string PathOf(const std::string& fileName) const { return folder + "/" + fileName; }

    /// The file gets the container as it is now, however late the write. An empty token leaves the text plain.
    template <class Container>
    Task<bool> SaveDataAsync(std::string filePath, std::string token, Container& dataContainer,
                             Complaint complain = ComplainOfSave) {
        return Save(
            filePath, token, [&] { return ToJson(dataContainer); },
            [](std::string_view json) { FromJson<Container>(json); }, complain);
    }

    /// Nothing when the file is missing or damaged.
    template <class Container>
    Task<std::optional<Container>> LoadDataAsync(std::string filePath, std::string token,
                                                 Complaint complain = ComplainOfLoad) {
        try {
            const std::string json = co_await Read(filePath, token);
            co_return FromJson<Container>(json);
        } catch (const std::exception& error) {
            complain(filePath, error.what());
        }
        co_return std::nullopt;
    }

    /// Writes every file as one transaction: after a kill at any moment the next start finds all of them as before or
    /// all as after. False, with each file's complaint logged, when it could not.
    Task<bool> Commit(std::vector<Staged> staged);

    /// Keeps the file, if there is one, as "<name>.damaged", ahead of any write asked for later.
    Task<bool> KeepCopy(std::string filePath);

    /// Its own inverse. Throws when `data` is not UTF-8.
    static std::string EncryptDecrypt(std::string_view data, std::string_view token);
    static bool DataExists(const std::string& filePath);

    static void ComplainOfSave(const std::string& filePath, std::string_view reason);
    static void ComplainOfLoad(const std::string& filePath, std::string_view reason);

private:
    Task<bool> Save(std::string filePath, std::string token, std::function<std::string()> serialise, Check check,
                    Complaint complain);
    Task<std::string> Read(const std::string& filePath, const std::string& token);

    Worker& files;
    std::string folder;
};

/// Keeps the file's present content as "<name>.damaged", or as "<name>.damaged.2" and so on when an earlier copy
/// holds something else. Throws when it cannot.
void KeepAsDamaged(const std::string& filePath);

}  // namespace holeshot
