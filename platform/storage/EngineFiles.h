/// The engine's own stores: records in JSON files, in its subfolder of the data folder. Any thread.
#pragma once

#include "platform/base/Application.h"
#include "platform/base/JsonRecord.h"
#include "platform/base/ReadFile.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/Files.h"

namespace engine {

/// An empty record if the file is missing, and with a warning if it is damaged.
template <class Record>
Record LoadEngineFile(const std::string& name) {
    const std::string path = Application::DataPath(DataFolder::ENGINE_SUBFOLDER) + '/' + name;
    if (!FileExists(path)) return {};
    try {
        return FromJson<Record>(ReadFile(path).value_or(""));
    } catch (const JsonError& error) {
        Log::Warning("The store in {} cannot be read: {}", path, error.what());
        return {};
    }
}

/// Puts the write on the `SaveQueue`, where it ends with `onSaved` or with an error in the log.
template <class Record>
void SaveEngineFile(const std::string& name, Record record, std::function<void()> onSaved = {}) {
    SaveQueue().Queue([folder = Application::DataPath(DataFolder::ENGINE_SUBFOLDER), name, record = std::move(record),
                       onSaved = std::move(onSaved)] {
        std::error_code error = CreateFolder(folder);
        if (!error) error = ReplaceFile(folder + '/' + name, ToJson(record));
        if (error) return Log::Error("The store {} cannot be saved in {}: {}", name, folder, error.message());
        if (onSaved) onSaved();
    });
}

}  // namespace engine
