// DeactiveParticle.hpp - the coin effect a collected pile releases. 1.5 s after its start it
// books the pile (10 coins, or 15 coins and a 5 coin tip), asks the level driver for the
// experience and the remaining count, shows the coin counter, bounces the coin bar and runs
// the bar up one physics step at a time by 1.2 / the level's customer count (full after five
// sixths of them, penalties aside), then gives a star
// where the bar has passed a mark. Gone 3.5 s after its start.
#pragma once

#include "platform/engine.hpp"
#include "platform/ref.hpp"
#include "platform/ui/widget.hpp"

#include <array>

namespace tamborly {

// The stars of the coin bar: at most one more per call, at 0.5, 0.75 and 0.999 of the bar.
struct CoinStars {
    std::array<platform::Ref<platform::SceneObject>, 3> stars;
    std::array<platform::Ref<platform::SceneObject>, 3> greystars;
    void award(float fill) const;
};

class DeactiveParticle : public platform::Component {
public:
    static constexpr float kProgressStep = 0.01f;  // the bar's rise per physics step
    static constexpr float kProgressPerLevel = 1.2f;  // shared out among the level's customers
    static constexpr float kLeastRise = 1e-6f;  // less than this left to run up is float noise

    platform::Ref<platform::SceneObject> barCoins;  // the coin bar, with two scale tweens
    platform::Ref<platform::ui::Widget> CoinsProgressBar;
    std::array<platform::Ref<platform::SceneObject>, 3> stars;
    std::array<platform::Ref<platform::SceneObject>, 3> greystars;

    void DeactiveMe();  // books the pile and runs the coin bar up (the names are the scene data's)
    void deactiveMe();  // destroys the spent effect
    platform::Routine coinProgressFillAmountHandler();

    TAMBORLY_METHODS(platform::bindMethod<&DeactiveParticle::DeactiveMe>("DeactiveMe"),
                     platform::bindMethod<&DeactiveParticle::deactiveMe>("deactiveMe"))

protected:
    void onStart() override;

private:
    void book();
    void bounceBar();
};

}  // namespace tamborly
