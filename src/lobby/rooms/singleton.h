#pragma once

#include "engine/engine.h"

namespace holeshot {

/// A component of which a run has one. `T` names itself in `kTypeName`.
template <class T>
class Singleton : public Component {
public:
    /// The first in the loaded scenes; failing that, a new one that outlasts them.
    static T& Instance(Engine& engine) {
        if (!_instance || &_instance->GetEngine() != &engine) _instance = engine.scenes.FindComponent<T>();
        if (!_instance) _instance = engine.scenes.Lasting().Add(T::kTypeName).template Add<T>();
        return *_instance;
    }

private:
    static inline Ref<T> _instance;
};

}  // namespace holeshot
