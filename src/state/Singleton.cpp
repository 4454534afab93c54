// Singleton.cpp - the single-instance lookup's log lines.
#include "state/Singleton.hpp"

#include "platform/log.hpp"

namespace tamborly::singleton_log {

// Logged again at each lookup after the quit flag is set, as Instance() tests that flag before
// anything else.
void destroyedOnQuit(std::string_view type) {
    platform::log::warning("[Singleton] Instance '{}' already destroyed on application quit. Won't create again - returning null.", type);
}

// Instance() still returns the one it found; while that lives, later lookups take the cached
// reference and skip this count.
void moreThanOne() {
    platform::log::error("[Singleton] Something went really wrong  - there should never be more than 1 singleton! Reopenning the scene might fix it.");
}

void created(std::string_view type, std::string_view holder) {
    platform::log::info("[Singleton] An instance of {} is needed in the scene, so '{}' was created to survive scene loads.", type, holder);
}

// Cached lookups return earlier, so this is not logged per call.
void found(std::string_view holder) { platform::log::info("[Singleton] Using instance already created: {}", holder); }

}  // namespace tamborly::singleton_log
