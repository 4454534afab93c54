// ref.hpp - weak references to scene objects and components. A Ref turns empty once its
// target is destroyed (at the end of the frame), so a component may keep one across frames.
#pragma once

#include <memory>

namespace platform {

// Base of everything a Ref can point at: holds the token whose expiry marks the end of life.
class Tracked {
public:
    Tracked() = default;
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;

    const std::shared_ptr<const void>& lifeToken() const { return token_; }

private:
    std::shared_ptr<const void> token_ = std::make_shared<char>();
};

template <typename T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : target_(target) {
        if (target) token_ = target->lifeToken();
    }
    Ref(T& target) : Ref(&target) {}
    template <typename U>
    Ref(const Ref<U>& other) : Ref(static_cast<T*>(other.get())) {}

    T* get() const { return token_.expired() ? nullptr : target_; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const Ref& other) const { return get() == other.get(); }
    bool operator==(const T* other) const { return get() == other; }

private:
    T* target_ = nullptr;
    std::weak_ptr<const void> token_;
};

}  // namespace platform
