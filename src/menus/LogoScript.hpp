// LogoScript.hpp - the splash: shows the logo animation and, 2 s (scaled) after it starts,
// replaces the splash scene with the main scene. The animation calls playSlideIn/playHaha,
// heard at the stored sound volume, or not at all while the game is muted.
#pragma once

#include "platform/audio/audio_clip.hpp"
#include "platform/component.hpp"

namespace tamborly {

class LogoScript : public platform::Component {
public:
    static constexpr const char* mainScene = "UIScene";
    static constexpr float secondsShown = 2;

    platform::audio::AudioClip slidein;
    platform::audio::AudioClip haha;

    void SwitchScene();
    void playSlideIn();
    void playHaha();

    TAMBORLY_METHODS(platform::bindMethod<&LogoScript::SwitchScene>("SwitchScene"),
                     platform::bindMethod<&LogoScript::playSlideIn>("playSlideIn"),
                     platform::bindMethod<&LogoScript::playHaha>("playHaha"))

protected:
    void onStart() override;

private:
    void playOnce(const platform::audio::AudioClip& clip);
};

}  // namespace tamborly
