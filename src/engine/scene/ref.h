#pragma once

#include <cassert>
#include <concepts>
#include <memory>

namespace holeshot {

/// Something that can be destroyed before those who refer to it.
class Tracked {
public:
    Tracked() = default;
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;

    std::weak_ptr<void> Life() const { return life; }
    bool IsAlive() const { return life != nullptr; }

protected:
    ~Tracked() = default;
    /// Empties every handle now, though the memory may be freed later.
    void Expire() { life.reset(); }

private:
    std::shared_ptr<void> life = std::make_shared<char>();
};

/// A weak handle: it reads as a pointer, and as null once its target is destroyed.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    template <std::derived_from<T> U>
    Ref(U* target) : target(target), life(target ? target->Life() : std::weak_ptr<void>()) {}
    template <std::derived_from<T> U>
    Ref(U& target) : Ref(&target) {}
    template <std::derived_from<T> U>
    Ref(const Ref<U>& other) : Ref(other.Get()) {}

    T* Get() const { return life.expired() ? nullptr : target; }
    operator T*() const { return Get(); }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        assert(Get() && "the handle is empty");
        return target;
    }

private:
    T* target = nullptr;
    std::weak_ptr<void> life;
};

}  // namespace holeshot
