// Player.cpp - the score and the daily window in the settings store.
#include "state/Player.hpp"

#include "platform/device_clock.hpp"
#include "platform/engine.hpp"
#include "platform/log.hpp"
#include "platform/settings_store.hpp"
#include "state/CoinBalance.hpp"
#include "state/GameManager.hpp"
#include "state/StoredKeys.hpp"

#include <chrono>

namespace tamborly {

namespace {

using platform::DeviceClock;

// The stored start of the window; nullopt when the text does not parse (a changed locale, a
// damaged value). An absent key reads as now.
std::optional<DeviceClock::TimePoint> storedWindowStart(const platform::SettingsStore& store) {
    const std::string text = store.getString(Player::GAME_LAST_OPENED, DeviceClock::format(DeviceClock::now()));
    auto start = DeviceClock::parse(text);
    if (!start) platform::log::warning("stored window start '{}' does not parse; a new daily window starts now", text);
    return start;
}

}  // namespace

BaseItem::BaseItem(std::string id_, std::string name_, std::string imageName_, bool isCurrencyPoint_, bool isExperiencePoint_, int coin_price_)
    : id(std::move(id_)),
      name(std::move(name_)),
      imageName(std::move(imageName_)),
      isCurrencyPoint(isCurrencyPoint_),
      isExperiencePoint(isExperiencePoint_),
      coin_price(coin_price_) {}

void Player::onCreate() {
    platform::SettingsStore& store = engine().store();
    if (store.getString(keys::IsPlayerScoreSet) != "True") {
        SavePlayerScore();
        store.setString(keys::IsPlayerScoreSet, "True");
        store.save();
    } else {
        score = store.getInt(keys::PlayerScore);
    }
    initializeDailyVideoAdCount();
    IsBonusReady();
}

void Player::onDestroy() {
    if (GameManager* manager = GameManager::_instance.get(); manager && manager->player == this) manager->player = nullptr;
}

int Player::GetPlayerScore() const { return engine().store().getInt(keys::PlayerScore); }

void Player::SetPlayerScore(int value) {
    score = value;
    SavePlayerScore();
}

void Player::UpdatePlayerScore(int value) {
    score = CoinBalance::saturatingAdd(score, value);
    SavePlayerScore();
}

void Player::SavePlayerScore() {
    engine().store().setInt(keys::PlayerScore, score);
    engine().store().save();
}

bool Player::DeductPlayerCoins(int value) {
    if (static_cast<long long>(score) - value < 0) return false;
    score = CoinBalance::saturatingAdd(score, -static_cast<long long>(value));
    SavePlayerScore();
    return true;
}

// Starts a window when the stored start is the present second (the very first start, when the
// key is absent) or cannot be read at all.
void Player::initializeDailyVideoAdCount() {
    const auto start = storedWindowStart(engine().store());
    if (!start || DeviceClock::format(*start) == DeviceClock::format(DeviceClock::now())) saveCurrentTime();
}

void Player::saveCurrentTime() {
    platform::SettingsStore& store = engine().store();
    store.setString(GAME_LAST_OPENED, DeviceClock::format(DeviceClock::now()));
    store.setInt(Video_Bonus_Index, kWindowVideoCount);
    store.save();
}

// Renews the window once 24 hours or more have passed since it began; a clock set back gives
// negative days and no renewal. Written to disk with the next save.
void Player::IsBonusReady() {
    platform::SettingsStore& store = engine().store();
    const auto start = storedWindowStart(store);
    const auto now = DeviceClock::now();
    const bool aDayHasPassed = !start || std::chrono::duration_cast<std::chrono::hours>(now - *start).count() / 24 > 0;
    if (!aDayHasPassed) return;
    store.setString(GAME_LAST_OPENED, DeviceClock::format(now));
    store.setInt(Video_Bonus_Index, kWindowVideoCount);
}

void Player::initArray(std::vector<BaseItem>* baseArray, const std::vector<std::any>* list) {
    if (!baseArray || !list) return;
    std::vector<BaseItem> items;
    items.reserve(list->size());
    for (std::size_t i = 0; i < list->size(); ++i) {
        const auto* item = std::any_cast<BaseItem>(&(*list)[i]);
        if (!item) {
            platform::log::error("initArray: element {} is not a BaseItem; the array is left as it was", i);
            return;
        }
        items.push_back(*item);
    }
    *baseArray = std::move(items);
}

}  // namespace tamborly
