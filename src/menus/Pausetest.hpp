// Pausetest.hpp - the pause key: Escape (the phone's back key), or the kitchen's pause
// button, during play freezes the level and shows the pause menu. Losing the window's focus (or the page being hidden) does the
// same and commits the store. "During play": the gameplay panel is on top with no popup over
// it, its level has not ended, and the pause menu is not already shown; anywhere else the
// key does nothing (so the results, created once per level end, are never re-created).
#pragma once

#include "platform/component.hpp"
#include "platform/ref.hpp"

namespace tamborly {

class Pausetest : public platform::Component {
public:
    platform::Ref<platform::SceneObject> pausepanel;  // the pause menu

    // The window or page went to the background (broadcast by the platform layer).
    void onFocusLost();
    // The kitchen's pause button was tapped (broadcast by the gameplay panel).
    void onPauseButton();

    TAMBORLY_METHODS(platform::bindMethod<&Pausetest::onFocusLost>("onFocusLost"),
                     platform::bindMethod<&Pausetest::onPauseButton>("onPauseButton"))

protected:
    void update() override;

private:
    bool duringPlay() const;
    void pauseDuringPlay();
};

}  // namespace tamborly
