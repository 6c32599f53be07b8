#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/base/files.h"
#include "engine/base/math.h"
#include "engine/base/temp_folder.h"
#include "engine/tasks/worker.h"
#include "persistence/store.h"

namespace holeshot {

/// An empty data folder and the thread that moves its bytes, with no engine and no device.
class FilesTest : public testing::Test {
protected:
    ~FilesTest() override { files.Drain(); }

    /// Lets the file work run until the task has finished.
    template <class T>
    T Finish(Task<T> task) {
        files.Drain();
        return task.Result();
    }

    /// What a store's file holds, unscrambled.
    std::string ReadJson(const Store& store) {
        return DataHandler::EncryptDecrypt(ReadFile(store.filePath), store.token);
    }
    /// Puts `json` into a store's file, scrambled.
    void WriteJson(const Store& store, std::string_view json) {
        WriteFile(store.filePath, DataHandler::EncryptDecrypt(json, store.token));
    }

    TempFolder folder;
    Worker files{1};
    DataHandler codec{files, folder.Path()};
};

}  // namespace holeshot
