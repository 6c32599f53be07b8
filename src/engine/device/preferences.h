#pragma once

#include <map>
#include <string>

#include "engine/tasks/worker.h"

namespace holeshot {

/// Small texts that are kept by key from run to run.
class Preferences {
public:
    Preferences(Worker& files, std::string path);

    bool Has(const std::string& key) const { return values.contains(key); }
    std::string Get(const std::string& key, const std::string& fallback = "") const;
    /// Saves in the background.
    void Set(const std::string& key, std::string value);

private:
    Worker& files;
    std::string path;
    std::map<std::string, std::string> values;
};

}  // namespace holeshot
