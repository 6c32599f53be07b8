#pragma once

#include "engine/scene/scene.h"

namespace holeshot {

/// The scenes that can be loaded, and those that are. Loads and unloads take place between frames, in the order asked.
class Scenes {
public:
    using Builder = std::function<void(Scene&)>;
    enum class Mode { Single, Additive };

    explicit Scenes(Engine& engine) : engine(engine) {}

    /// A scene's index is the order in which it was registered.
    void Register(std::string name, Builder builder);
    bool IsRegistered(std::string_view name) const;
    std::vector<std::string> Registered() const;

    /// An unknown scene is logged, and nothing changes.
    void Load(const std::string& name, Mode mode = Mode::Single);
    void Load(int index, Mode mode = Mode::Single);
    void Unload(const std::string& name);

    /// Adds the scene with that key; finishes with it once it is loaded, or with nothing when the key is unknown.
    Task<Ref<Scene>> StreamIn(std::string key);
    Task<> StreamOut(Ref<Scene> scene);

    std::vector<Scene*> Loaded() const;
    Scene* Find(std::string_view name) const;
    /// The last scene loaded alone, unless another was chosen since.
    Scene* Active() const;
    void SetActive(Scene& scene) { active = scene; }

    /// For objects that outlast every change of scene. It is made when first asked for.
    Scene& Lasting();

    /// The first component of that type in any loaded scene, or null.
    template <class T>
    T* FindComponent() const {
        for (const auto& scene : loaded) {
            if (T* found = scene->Root().template GetInChildren<T>()) return found;
        }
        return nullptr;
    }

    /// True when there were any.
    bool ApplyChanges();
    bool ChangesWaiting() const { return !changes.empty(); }
    void UnloadAll();

private:
    struct Entry {
        std::string name;
        Builder builder;
    };

    void Build(const std::string& name, Mode mode);
    void Remove(const Scene* scene);

    Engine& engine;
    std::vector<Entry> catalogue;
    std::vector<std::unique_ptr<Scene>> loaded;
    std::vector<std::function<void()>> changes;
    Ref<Scene> active;
    Ref<Scene> lasting;
};

}  // namespace holeshot
