#pragma once

#include <deque>

#include "persistence/data_handler.h"
#include "persistence/plain_types.h"

namespace holeshot {

class Store;

/// Writes every store given as one transaction: after a kill at any moment the next start finds all of them as
/// before or all as after. False, with each store's memory put back as its file holds it and a log line, when it
/// could not.
Task<bool> CommitTogether(DataHandler& codec, std::vector<Store*> stores);

/// Player state that is kept in one file. Stores live for the whole run, and so do their saves.
class Store {
public:
    Store(DataHandler& codec, const StoreFile& file)
        : filePath(codec.PathOf(file.name)), token(file.token), codec(codec) {}
    Store(const Store&) = delete;
    Store& operator=(const Store&) = delete;
    virtual ~Store() = default;

    /// True when the file was written.
    Task<bool> Save() { return CommitTogether(codec, {this}); }
    /// True when the store now holds what the file holds. Once the store has been loaded or saved,
    /// a load never replaces changes that are not yet in the file.
    virtual Task<bool> Load() = 0;
    /// Empties the store at once; true when that was saved too.
    virtual Task<bool> ClearData() = 0;
    /// Empties the store in memory only.
    virtual void Empty() = 0;

    bool HasFile() const { return DataHandler::DataExists(filePath); }
    /// As the last load found it.
    bool FileIsDamaged() const { return fileIsDamaged; }
    Task<bool> KeepCopyOfFile() { return codec.KeepCopy(filePath); }

    /// What a commit writes: the container as it is now, from which on memory counts as newer than the file.
    /// Nothing, and a log line, when it cannot be serialised. Each call is settled once.
    virtual std::optional<DataHandler::Staged> Stage() = 0;
    /// Closes the oldest staging that is still open. When its commit failed and no later one is on its way, memory
    /// goes back to what the file holds.
    virtual void Settle(bool written) = 0;
    /// Takes what the store holds now as what a store without a file goes back to.
    virtual void TakeAsStart() = 0;
    /// Copies what the store holds now, and gives back what puts that back.
    virtual std::function<void()> Keep() = 0;

    const std::string filePath;
    const std::string token;

protected:
    DataHandler& codec;
    bool fileIsDamaged = false;
};

template <class Data>
class StoreOf : public Store {
public:
    using Store::Store;

    Task<bool> Load() override {
        if (!HasFile()) co_return false;
        std::optional<Data> loaded = co_await codec.template LoadDataAsync<Data>(filePath, token, complainOfLoad);
        fileIsDamaged = !loaded;
        if (!loaded || (inFile && Snapshot() != inFile)) co_return false;

        const std::string asStored = ToJson(*loaded);
        Adopt(std::move(*loaded));
        inFile = committed = Snapshot();
        // What had to be mended would be lost with the next save.
        if (inFile != asStored) KeepCopyOfFile();
        co_return true;
    }

    Task<bool> ClearData() override {
        Empty();
        return Save();
    }
    void Empty() override { Container.Clear(); }

    std::optional<DataHandler::Staged> Stage() override {
        std::optional<std::string> json;
        try {
            json = ToJson(Container);
        } catch (const std::exception& error) {
            complainOfSave(filePath, error.what());
        }
        // From here on memory counts as newer than the file, until a write says otherwise.
        if (!inFile) inFile = "";
        staging.push_back(json.value_or(""));
        if (!json) return std::nullopt;
        return DataHandler::Staged{filePath, token, std::move(*json),
                                   [](std::string_view text) { FromJson<Data>(text); }, complainOfSave};
    }

    void Settle(bool written) override {
        std::string json = std::move(staging.front());
        staging.pop_front();
        if (written) {
            inFile = committed = std::move(json);
        } else if (staging.empty() && committed) {
            Adopt(FromJson<Data>(*committed));
            inFile = committed;
        }
    }

    void TakeAsStart() override {
        if (!committed) committed = Snapshot();
    }

    std::function<void()> Keep() override {
        return [this, before = Container] { Container = before; };
    }

    Data Container;

protected:
    /// Takes a loaded container, mending any value that the game could not run on.
    virtual void Adopt(Data loaded) { Container = std::move(loaded); }

    DataHandler::Complaint complainOfSave = DataHandler::ComplainOfSave;
    DataHandler::Complaint complainOfLoad = DataHandler::ComplainOfLoad;

private:
    std::optional<std::string> Snapshot() {
        try {
            return ToJson(Container);
        } catch (const std::exception&) {
            // The codec reports it.
            return std::nullopt;
        }
    }

    /// The container as it was when it last agreed with the file.
    std::optional<std::string> inFile;
    /// What the file holds, as far as this run knows: what a failed commit puts memory back to.
    std::optional<std::string> committed;
    /// What the commits on their way write, oldest first.
    std::deque<std::string> staging;
};

/// Gives a slot or record the two calls that frame each change to it.
template <class Self>
struct UpdateHooks {
    using SlotUpdate = std::function<void(Self&)>;

    SlotUpdate OnBeforeUpdate;
    SlotUpdate OnAfterUpdate;

protected:
    void Update(const auto& change) {
        if (OnBeforeUpdate) OnBeforeUpdate(static_cast<Self&>(*this));
        change();
        if (OnAfterUpdate) OnAfterUpdate(static_cast<Self&>(*this));
    }
};

}  // namespace holeshot
