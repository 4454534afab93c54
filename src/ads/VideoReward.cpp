// VideoReward.cpp - crediting a watched video.
#include "ads/VideoReward.hpp"

#include "audio/SoundManager.hpp"
#include "platform/settings_store.hpp"
#include "state/CoinBalance.hpp"
#include "state/StoredKeys.hpp"

namespace tamborly {

// Pays out a watched video. The coins are added and saved before grantVideoReward touches any
// menu, so the payment does not depend on a navigation controller being there.
void creditVideoReward() {
    if (SoundManager* sound = SoundManager::Instance()) sound->PlayLevelCompleteSound();
    platform::Engine* engine = platform::Engine::current();
    // Without a current engine there is no store to credit, though the sound may already have
    // played.
    if (!engine) return;
    CoinBalance::add(engine->store(), keys::TotalPlayerCoins, kVideoRewardCoins);
    engine->store().save();
}

void grantVideoReward() {
    creditVideoReward();
    if (GameNavigationController* navigation = GameNavigationController::Instance()) {
        navigation->PopMenu();
        navigation->PushPanel(GameState::StoreCongratulations);
    }
}

}  // namespace tamborly
