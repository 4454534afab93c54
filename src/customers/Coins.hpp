// Coins.hpp - a coin pile on the counter, left by a paid customer at its slot. Its tap is the
// level driver's CollectCoins; at the level's end the broadcast "PickTheCoins" collects what is
// left without counting it. Collecting sparkles at the pile and releases the coin effect that
// books the money 1.5 s later (DeactiveParticle). Spent on its first collection.
#pragma once

#include "platform/engine.hpp"
#include "platform/ref.hpp"

#include <string_view>
#include <vector>

namespace tamborly {

class Coins : public platform::Component {
public:
    static constexpr int kPlainCoins = 10;    // a plain pile
    static constexpr int kTipPileCoins = 15;  // a tip pile, its tip included
    static constexpr int kTip = 5;
    // What a pile of this picture books: the plain pile's picture is "coins".
    static int worthOf(std::string_view picture) { return picture == "coins" ? kPlainCoins : kTipPileCoins; }

    platform::Ref<platform::SceneObject> coinshingPArticle;  // the sparkle effect
    platform::Ref<platform::SceneObject> coinsParent;        // receives the coin effects
    std::vector<platform::Template> coinsParticles;          // coin effect per slot number
    platform::Template amountShown;                          // a label floating up from the pile: "+15"

    // Sparkles, spends the pile and releases its coin effect, tagged with the pile's picture.
    // False for a pile already collected.
    bool release();
    void PickTheCoins();

    TAMBORLY_METHODS(platform::bindMethod<&Coins::PickTheCoins>("PickTheCoins"))

private:
    void sparkle();
    void releaseEffect();
    void showAmount(int coins);
};

}  // namespace tamborly
