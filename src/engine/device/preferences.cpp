/*
 * Keeps all texts in a map, read once from a JSON file at construction; each Set changes the map
 * at once and hands a rewrite of the whole file to the worker.
 */
#include "engine/device/preferences.h"

#include <nlohmann/json.hpp>

#include "engine/base/files.h"
#include "engine/base/log.h"

namespace holeshot {

Preferences::Preferences(Worker& files, std::string filePath) : files(files), path(std::move(filePath)) {
    try {
        if (FileExists(path)) nlohmann::json::parse(ReadFile(path)).get_to(values);
    } catch (const std::exception& error) {
        LogWarning("The preferences in {} are unreadable: {}", path, error.what());
    }
}

std::string Preferences::Get(const std::string& key, const std::string& fallback) const {
    return Has(key) ? values.at(key) : fallback;
}

void Preferences::Set(const std::string& key, std::string value) {
    values[key] = std::move(value);
    // Invalid UTF-8 is replaced; by default dump would throw.
    const std::string text = nlohmann::json(values).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    // The task owns copies, so it never reads members that a later Set changes.
    files.Run([path = path, text] { ReplaceFile(path, text); });
}

}  // namespace holeshot
