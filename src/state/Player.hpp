// Player.hpp - the player record: a score kept in the settings store (a deduction below zero
// is refused), and the daily video window, renewed at creation once a whole day (24 hours of
// elapsed time) has passed since it began. The window's start is stored as the device's local
// date and time in the one text pattern of platform::DeviceClock. BaseItem is the record of an
// item with a coin price. GameManager.player points at the one Player.
#pragma once

#include "platform/component.hpp"

#include <any>
#include <string>
#include <vector>

namespace tamborly {

class BaseItem {
public:
    std::string id;
    std::string name;
    std::string imageName;
    bool isCurrencyPoint = false;
    bool isExperiencePoint = false;
    int coin_price = 0;

    BaseItem() = default;
    BaseItem(std::string id, std::string name, std::string imageName, bool isCurrencyPoint, bool isExperiencePoint, int coin_price);
    virtual ~BaseItem() = default;
    BaseItem(const BaseItem&) = default;
    BaseItem& operator=(const BaseItem&) = default;

    virtual std::string getAtlasName() const { return {}; }
    virtual std::string getGridImageName() const { return {}; }
    virtual std::string getInGameImageName() const { return {}; }
};

class Player : public platform::Component {
public:
    static constexpr const char* GAME_LAST_OPENED = "VAOpened";
    static constexpr const char* Video_Bonus_Index = "VAIndex";
    static constexpr int kWindowVideoCount = 2;  // stored under VAIndex at every window start

    int score = 0;

    int GetPlayerScore() const;  // the stored score, not `score`
    void SetPlayerScore(int value);
    void UpdatePlayerScore(int value);
    void SavePlayerScore();
    bool DeductPlayerCoins(int value);  // false, and nothing changes, when the score would go below 0

    void initializeDailyVideoAdCount();
    void saveCurrentTime();
    void IsBonusReady();

    // Replaces *baseArray with copies of the list's elements; nothing happens when either is
    // absent or when an element is not a BaseItem (logged).
    static void initArray(std::vector<BaseItem>* baseArray, const std::vector<std::any>* list);

protected:
    void onCreate() override;
    void onDestroy() override;
};

}  // namespace tamborly
