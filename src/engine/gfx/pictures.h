#pragma once

#include <map>
#include <set>

#include "engine/gfx/texture.h"
#include "engine/tasks/scheduler.h"
#include "engine/tasks/worker.h"

namespace holeshot {

/// The pictures that the build drew, by key. Those below "icons/" are filtered; the rest is pixel art.
class Pictures {
public:
    Pictures(Scheduler& scheduler, Worker& files, std::string folder)
        : scheduler(scheduler), files(files), folder(std::move(folder)) {}

    bool Has(const std::string& key) const;
    /// Shared while anyone holds it. Throws ContentError for an unknown key.
    TexturePtr Get(const std::string& key);

    /// Every picture in the folder named `label`; none when there is no such folder.
    Task<std::vector<TexturePtr>> Stream(std::string label);

    /// Reads the pictures below `label` that are in use and still unread on the file worker, so that showing them
    /// later reads nothing on the main thread.
    Task<> Prefetch(std::string label);

private:
    std::string PathOf(const std::string& key) const { return folder + "/" + key + ".png"; }

    Scheduler& scheduler;
    Worker& files;
    std::string folder;
    std::map<std::string, std::weak_ptr<Texture>> known;
    /// The files that a prefetch is reading.
    std::set<std::string> reading;
};

}  // namespace holeshot
