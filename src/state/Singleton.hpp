// Singleton.hpp - the single-instance base of the game's program-wide components
// (GameManager, SoundManager): T::Instance() finds the one in the scene or makes one that
// survives scene loads.
#pragma once

#include "platform/engine.hpp"
#include "platform/type_name.hpp"

#include <mutex>
#include <string>
#include <string_view>

namespace tamborly {

// The lookup's log lines, kept out of the template so each file using it compiles less.
namespace singleton_log {
void destroyedOnQuit(std::string_view type);
void moreThanOne();
void created(std::string_view type, std::string_view holder);
void found(std::string_view holder);
}  // namespace singleton_log

template <typename T>
class Singleton : public platform::Component {
public:
    // The single T, or nullptr once it was destroyed at the end of the run. Use the result at
    // once; never keep it.
    static T* Instance();

    static inline platform::Ref<T> _instance;
    static inline std::recursive_mutex _lock;  // the creation steps of a new instance look it up again; outlives games: holds no state
    static inline bool applicationIsQuitting = false;

protected:
    // The single T is gone: later lookups get nothing. An engine replaced by a newer one leaves
    // that to the newer game, whose instance this never was.
    void lastOneGone() {
        if (!engine().replaced()) applicationIsQuitting = true;
    }
    void onDestroy() override { lastOneGone(); }
};

template <typename T>
T* Singleton<T>::Instance() {
    if (applicationIsQuitting) {
        singleton_log::destroyedOnQuit(platform::typeName<T>());
        return nullptr;
    }
    std::lock_guard guard(_lock);
    platform::Engine* engine = platform::Engine::current();
    if (!engine) return nullptr;
    if (T* live = _instance.get(); live && &live->engine() == engine) return live;

    _instance = engine->findComponent<T>();
    if (engine->countComponents<T>() > 1) {
        singleton_log::moreThanOne();
        return _instance.get();
    }
    if (!_instance) {
        platform::SceneObject& holder = engine->createObject("(singleton) " + std::string(platform::typeName<T>()));
        holder.surviveSceneLoads();
        _instance = holder.addComponent<T>();
        singleton_log::created(platform::typeName<T>(), holder.name);
        engine->settle();
    } else {
        singleton_log::found(_instance->object().name);
    }
    return _instance.get();
}

}  // namespace tamborly
