// SoundSettings.hpp - the player's sound settings as the store keeps them: the music's volume,
// that of every effect and voice (0..1, stored as whole percents), and the main menu's mute.
// A store without them (a first run, or one from before the game kept them) reads full sound.
#pragma once

#include <optional>

namespace platform {
class SettingsStore;
}

namespace tamborly {

struct SoundSettings {
    float music = 1;
    float sound = 1;
    std::optional<bool> muted;  // unset until the player first chooses

    static SoundSettings stored(const platform::SettingsStore& store);
    static void storeMusic(platform::SettingsStore& store, float volume);
    static void storeSound(platform::SettingsStore& store, float volume);
    static void storeMuted(platform::SettingsStore& store, bool muted);
};

}  // namespace tamborly
