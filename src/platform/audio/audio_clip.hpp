// audio_clip.hpp - a sound clip, by name: its file under the assets folder
// ("sounds/tap.ogg", "voices/ohmmmSound_0.ogg"). Scene data holds clips; the audio device
// loads each one the first time it is played.
#pragma once

#include <string>

namespace platform::audio {

struct AudioClip {
    std::string name;  // relative to the assets folder; empty: no clip set

    explicit operator bool() const { return !name.empty(); }
    bool operator==(const AudioClip&) const = default;
};

}  // namespace platform::audio
