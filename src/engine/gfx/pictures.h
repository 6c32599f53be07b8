#pragma once

#include <list>
#include <map>
#include <set>

#include "engine/gfx/texture.h"
#include "engine/tasks/scheduler.h"
#include "engine/tasks/worker.h"

namespace holeshot {

/// The pictures that the build drew, by key. Those below "icons/" are filtered; the rest is pixel art.
/// The pictures used last stay read and uploaded after their scene lets go of them, within a budget, so that going
/// back to a scene decodes nothing. A picture that a catalogue holds but nothing shows counts against the same budget.
class Pictures {
public:
    static constexpr int64_t kKeptBytes = 12 << 20;
    /// What every picture read may hold, in use or kept: those in use come first, so that a scene that shows a lot
    /// keeps less of the others and the most held at once stays bounded.
    static constexpr int64_t kPictureBytes = 32 << 20;
    /// A scene asks for a few hundred small pictures at most: a few threads decode them while it is built.
    static constexpr int kDecodingThreads = 4;

    Pictures(Scheduler& scheduler, Worker& files, std::string folder)
        : scheduler(scheduler), files(files), folder(std::move(folder)) {}

    bool Has(const std::string& key) const;
    /// Shared while anyone holds it. Throws ContentError for an unknown key.
    TexturePtr Get(const std::string& key);

    /// Every picture in the folder named `label`; none when there is no such folder.
    Task<std::vector<TexturePtr>> Stream(std::string label);

    /// What the pictures that only this keeps alive hold, in bytes.
    int64_t KeptBytes() const;

    /// Reads the pictures below `label` that are in use and still unread on the file worker, so that showing them
    /// later reads nothing on the main thread.
    Task<> Prefetch(std::string label);

    /// As each frame's update ends, before it is drawn: the look over what is held that the pictures asked for in it
    /// wait for, when the scene being built holds all it asked for.
    void EndFrame();
    /// What the scenes before it showed no longer counts as in use. The next look, once a frame of the new scene has
    /// been drawn, lets go of what the budget does not leave before the new pictures are uploaded, and they take its
    /// room rather than adding to it.
    void SceneChanged();

private:
    std::string PathOf(const std::string& key) const { return folder + "/" + key + ".png"; }
    /// Makes it the newest of the kept pictures.
    void Keep(const std::string& key, const TexturePtr& texture);
    /// Beyond what the budgets leave, lets go of the oldest that only this holds, and of the pixels of those that are
    /// held but were not shown since the last look.
    void Trim();

    Scheduler& scheduler;
    Worker& files;
    std::string folder;
    /// Shared with the pictures, which may outlive this.
    std::shared_ptr<PictureDecoder> decoder = std::make_shared<PictureDecoder>(kDecodingThreads);
    std::map<std::string, std::weak_ptr<Texture>> known;
    /// Newest first.
    std::list<std::pair<std::string, TexturePtr>> kept;
    std::map<std::string, std::list<std::pair<std::string, TexturePtr>>::iterator> keptByKey;
    /// The filled rows of pictures let go of, which depend only on their files.
    std::map<std::string, std::vector<Vec2i>> filledRows;
    /// The files that a prefetch is reading.
    std::set<std::string> reading;
    bool lookWanted = false;
    /// Since the last look or change of scene: a picture drawn each frame counts as in use once a frame was drawn.
    int framesSinceLook = 1;
};

}  // namespace holeshot
