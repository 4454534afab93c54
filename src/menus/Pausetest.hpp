// Pausetest.hpp - the back key (Escape, a phone's back key) and the kitchen's pause button.
// The key first closes the popup in front, as its close or cancel button would (the pause menu
// resumes, the question before leaving stays); with no popup open, the key or the button
// during play freezes the level and shows the pause menu. Losing the window's focus (or the page being hidden) does the
// same and commits the store; a screen turned upright (portrait) does it for as long as it stands so. "During play": the gameplay panel is on top with no popup over
// it, its level has not ended, and neither the pause menu nor the question before leaving is
// shown; anywhere else the key does nothing (so the results, created once per level end, are
// never re-created).
#pragma once

#include "menus/LeaveLevelConfirmation.hpp"
#include "platform/component.hpp"
#include "platform/ref.hpp"

namespace tamborly {

class Pausetest : public platform::Component {
public:
    platform::Ref<platform::SceneObject> pausepanel;  // the pause menu
    platform::Ref<LeaveLevelConfirmation> leaveConfirmation;

    // The window or page went to the background (broadcast by the platform layer).
    void onFocusLost();
    // The kitchen's pause button was tapped (broadcast by the gameplay panel).
    void onPauseButton();
    // The kitchen's home button was tapped: the level freezes and the player is asked whether
    // to leave it, also once it has ended (its coins are credited only with the results).
    void onHomeButton();

    TAMBORLY_METHODS(platform::bindMethod<&Pausetest::onFocusLost>("onFocusLost"),
                     platform::bindMethod<&Pausetest::onPauseButton>("onPauseButton"),
                     platform::bindMethod<&Pausetest::onHomeButton>("onHomeButton"))

protected:
    void update() override;

private:
    bool kitchenInView() const;
    bool duringPlay() const;
    void pauseDuringPlay();
};

}  // namespace tamborly
