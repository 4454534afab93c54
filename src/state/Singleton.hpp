// Singleton.hpp - the single-instance base of the game's program-wide components
// (GameManager, SoundManager): T::Instance() finds the one in the scene or makes one that
// survives scene loads.
#pragma once

#include "platform/engine.hpp"
#include "platform/type_name.hpp"

#include <mutex>
#include <string>

namespace tamborly {

template <typename T>
class Singleton : public platform::Component {
public:
    // The single T, or nullptr once it was destroyed at the end of the run. Use the result at
    // once; never keep it.
    static T* Instance();

    static inline platform::Ref<T> _instance;
    static inline std::recursive_mutex _lock;  // the creation steps of a new instance look it up again
    static inline bool applicationIsQuitting = false;

protected:
    void onDestroy() override { applicationIsQuitting = true; }
};

template <typename T>
T* Singleton<T>::Instance() {
    const std::string type(platform::typeName<T>());
    if (applicationIsQuitting) {
        platform::log::warning("[Singleton] Instance '{}' already destroyed on application quit. Won't create again - returning null.", type);
        return nullptr;
    }
    std::lock_guard guard(_lock);
    if (T* live = _instance.get()) return live;

    platform::Engine* engine = platform::Engine::current();
    if (!engine) return nullptr;
    _instance = engine->findComponent<T>();
    if (engine->countComponents<T>() > 1) {
        platform::log::error("[Singleton] Something went really wrong  - there should never be more than 1 singleton! Reopenning the scene might fix it.");
        return _instance.get();
    }
    if (!_instance) {
        platform::SceneObject& holder = engine->createObject("(singleton) " + type);
        holder.surviveSceneLoads();
        _instance = holder.addComponent<T>();
        platform::log::info("[Singleton] An instance of {} is needed in the scene, so '{}' was created to survive scene loads.", type, holder.name);
        engine->settle();
    } else {
        platform::log::info("[Singleton] Using instance already created: {}", _instance->object().name);
    }
    return _instance.get();
}

}  // namespace tamborly
