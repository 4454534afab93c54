// DeactiveParticle.hpp - the coin effect a collected pile releases. 1.5 s after its start it
// books the pile (10 coins, or 15 coins and a 5 coin tip), asks the level driver for the
// experience and the remaining count, shows the coin counter, bounces the coin bar and runs
// the bar up one physics step at a time by the pile's share of it (barShare), then gives a star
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
    // The bar counts coins: it is full at this many a customer of the level, and a penalty's 5
    // coins come off it on the same scale. Every customer served without a tip (10 each) fills
    // about three quarters of it; the third star takes tips (15 a pile) from seven customers in
    // ten, that is customers served before half their patience ran out, so late in the game it
    // rewards a quick hand rather than only a flawless one. Measured with scripts/balance: at 13.5
    // a person's pace keeps three stars in all of levels 1-10 and about half of 41-50, a casual
    // hand in a seventh or more of every ten; at 13 the person keeps them in four of five levels
    // from 41, at 14 a casual hand in one of thirty from level 31.
    static constexpr float kFullBarCoinsPerCustomer = 13.5f;
    static constexpr float kLeastRise = 1e-6f;  // less than this left to run up is float noise

    platform::Ref<platform::SceneObject> barCoins;  // the coin bar, with two scale tweens
    platform::Ref<platform::ui::Widget> CoinsProgressBar;
    std::array<platform::Ref<platform::SceneObject>, 3> stars;
    std::array<platform::Ref<platform::SceneObject>, 3> greystars;

    // What `coins` earned or taken move the bar, in a level of `customers`; 0 without customers.
    static float barShare(int coins, int customers);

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
