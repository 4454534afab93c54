// SoundSettings.cpp - the sound settings' keys, read within their ranges.
#include "audio/SoundSettings.hpp"

#include "platform/settings_store.hpp"
#include "state/StoredKeys.hpp"
#include "state/StoredRange.hpp"

#include <cmath>

namespace tamborly {

namespace {

constexpr int kFullPercent = 100;

// A missing key means full volume, so a player who never moved the slider hears everything at 1.
float storedVolume(const platform::SettingsStore& store, const char* key) {
    if (!store.hasKey(key)) return 1;
    // The cast comes before the division, since an integer division would turn 35 into 0 instead
    // of 0.35.
    return static_cast<float>(storedInRange(store, key, 0, kFullPercent)) / kFullPercent;
}

// Saves whole percents, rounded to the nearest: 0.356 is stored as 36 and read back as 0.36.
void storeVolume(platform::SettingsStore& store, const char* key, float volume) {
    store.setInt(key, static_cast<int>(std::lround(volume * kFullPercent)));
}

}  // namespace

SoundSettings SoundSettings::stored(const platform::SettingsStore& store) {
    SoundSettings settings;
    settings.music = storedVolume(store, keys::MusicVolume);
    settings.sound = storedVolume(store, keys::SoundVolume);
    // Without a stored choice, muted keeps the value SoundSettings starts with.
    if (store.hasKey(keys::Muted)) settings.muted = storedInRange(store, keys::Muted, 0, 1) == 1;
    return settings;
}

void SoundSettings::storeMusic(platform::SettingsStore& store, float volume) { storeVolume(store, keys::MusicVolume, volume); }

void SoundSettings::storeSound(platform::SettingsStore& store, float volume) { storeVolume(store, keys::SoundVolume, volume); }

// Writes the 1 that stored() compares against for muted.
void SoundSettings::storeMuted(platform::SettingsStore& store, bool muted) { store.setInt(keys::Muted, muted ? 1 : 0); }

}  // namespace tamborly
