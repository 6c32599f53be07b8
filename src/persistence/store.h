#pragma once

#include "persistence/data_handler.h"

namespace holeshot {

/// Player state that is kept in one file. Stores live for the whole run, and so do their saves.
class Store {
public:
    Store(DataHandler& codec, const std::string& fileName, std::string token)
        : filePath(codec.PathOf(fileName)), token(std::move(token)), codec(codec) {}
    Store(const Store&) = delete;
    Store& operator=(const Store&) = delete;
    virtual ~Store() = default;

    /// True when the file was written.
    virtual Task<bool> Save() = 0;
    /// True when the store now holds what the file holds. Once the store has been loaded or saved,
    /// a load never replaces changes that are not yet in the file.
    virtual Task<bool> Load() = 0;
    /// Empties the store at once; true when that was saved too.
    virtual Task<bool> ClearData() = 0;

    bool HasFile() const { return DataHandler::DataExists(filePath); }
    /// As the last load found it.
    bool FileIsDamaged() const { return fileIsDamaged; }
    Task<bool> KeepCopyOfFile() { return codec.KeepCopy(filePath); }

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

    Task<bool> Save() override {
        const std::optional<std::string> saving = Snapshot();
        // From here on memory counts as newer than the file, until a write says otherwise.
        if (!inFile) inFile = "";
        const bool saved = co_await codec.SaveDataAsync(filePath, token, Container, complainOfSave);
        if (saved) inFile = saving;
        co_return saved;
    }

    Task<bool> Load() override {
        if (!HasFile()) co_return false;
        std::optional<Data> loaded = co_await codec.template LoadDataAsync<Data>(filePath, token, complainOfLoad);
        fileIsDamaged = !loaded;
        if (!loaded || (inFile && Snapshot() != inFile)) co_return false;

        const std::string asStored = ToJson(*loaded);
        Adopt(std::move(*loaded));
        inFile = Snapshot();
        // What had to be mended would be lost with the next save.
        if (inFile != asStored) KeepCopyOfFile();
        co_return true;
    }

    Task<bool> ClearData() override {
        Container.Clear();
        return Save();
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
