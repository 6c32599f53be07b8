#include "engine/scene/scenes.h"

#include <malloc.h>

#include "engine/base/log.h"
#include "engine/engine.h"

namespace holeshot {

void Scenes::Register(std::string name, Builder builder) { catalogue.push_back({std::move(name), std::move(builder)}); }

bool Scenes::IsRegistered(std::string_view name) const {
    return std::ranges::find(catalogue, name, &Entry::name) != catalogue.end();
}

std::vector<std::string> Scenes::Registered() const {
    std::vector<std::string> names;
    for (const Entry& entry : catalogue) names.push_back(entry.name);
    return names;
}

void Scenes::Load(const std::string& name, Mode mode) {
    if (!IsRegistered(name)) return LogError("There is no scene named \"{}\"", name);
    changes.push_back([this, name, mode] { Build(name, mode); });
}

void Scenes::Load(int index, Mode mode) {
    if (index < 0 || index >= std::ssize(catalogue)) return LogError("There is no scene with index {}", index);
    Load(catalogue[index].name, mode);
}

void Scenes::Unload(const std::string& name) {
    changes.push_back([this, name] { Remove(Find(name)); });
}

Task<Ref<Scene>> Scenes::StreamIn(std::string key) {
    Load(key, Mode::Additive);
    co_await engine.scheduler.NextFrame();
    co_return Find(key);
}

Task<> Scenes::StreamOut(Ref<Scene> scene) {
    changes.push_back([this, scene] { Remove(scene); });
    co_await engine.scheduler.NextFrame();
}

std::vector<Scene*> Scenes::Loaded() const {
    std::vector<Scene*> list;
    for (const auto& scene : loaded) list.push_back(scene.get());
    return list;
}

Scene* Scenes::Find(std::string_view name) const {
    // The newest, should a scene be loaded twice.
    const auto found = std::find_if(loaded.rbegin(), loaded.rend(), [&](auto& scene) { return scene->Name() == name; });
    return found == loaded.rend() ? nullptr : found->get();
}

Scene* Scenes::Active() const { return active || loaded.empty() ? active.Get() : loaded.front().get(); }

Scene& Scenes::Lasting() {
    if (!lasting) lasting = *loaded.emplace_back(std::make_unique<Scene>(engine, "Lasting"));
    return *lasting;
}

bool Scenes::ApplyChanges() {
    const auto asked = std::exchange(changes, {});
    for (const auto& change : asked) change();
    return !asked.empty();
}

void Scenes::UnloadAll() {
    while (!loaded.empty()) Remove(loaded.back().get());
}

void Scenes::Build(const std::string& name, Mode mode) {
    if (mode == Mode::Single) {
        const std::vector<Scene*> before = Loaded();
        std::for_each(before.rbegin(), before.rend(), [&](Scene* old) {
            if (old != lasting) Remove(old);
        });
        engine.pictures.SceneChanged();
        // The allocator keeps what the old scene freed, and the new one takes much of it again: given back, each page
        // costs a fault when it is next used. So it is given back only past a scene's worth, which keeps memory flat.
        constexpr size_t kFreeKept = 24 << 20;
        if (mallinfo2().fordblks > kFreeKept) malloc_trim(0);
    }
    Scene& scene = *loaded.emplace_back(std::make_unique<Scene>(engine, name));
    if (mode == Mode::Single) active = scene;
    std::ranges::find(catalogue, name, &Entry::name)->builder(scene);
    scene.CreateFrom(0);
}

void Scenes::Remove(const Scene* scene) {
    const auto place = std::ranges::find(loaded, scene, &std::unique_ptr<Scene>::get);
    if (place == loaded.end()) return;
    // Out of the list first, so that its components find a consistent one as they end.
    const auto leaving = std::move(*place);
    loaded.erase(place);
}

}  // namespace holeshot
