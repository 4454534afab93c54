// CustomerHandler.hpp - the level driver: at its creation a level starts (counters reset, the
// order menu filled, the goal and customer count worked out); five seconds later it walks
// customers into free counter slots at a shrinking interval, settles each at its slot and
// draws its order. It keeps the slot table and the pool of character pictures, which the
// customers' messages ("MakeSlotFree", "RefillTexture") give back. Leans on the game manager
// for the level's numbers and on the customer template (scene/CustomerScene.cpp).
#pragma once

#include "platform/engine.hpp"
#include "platform/math.hpp"
#include "platform/ref.hpp"
#include "platform/ui/label.hpp"
#include "platform/ui/table.hpp"
#include "platform/ui/widget.hpp"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace tamborly {

class GameManager;

class CustomerHandler : public platform::Component {
public:
    struct customerslot {
        bool isavailable = true;   // free
        platform::Vec3 position;   // x: the slot's place in cutomerParent's space, canvas px
    };

    // The shortest wait between two spawn ticks, seconds of game time.
    static constexpr float kMinimumSpawningTime = 1.0f;

    platform::Template CustomerPrefab;
    platform::Ref<platform::SceneObject> cutomerParent;    // receives every customer
    std::vector<platform::Vec3> cutomerInitialPos;         // entry points; only x is used
    std::vector<customerslot> cutomersSlots;               // in filling order; index = slot number
    float cutomerSpawningTime = 0;                         // current spawn interval, seconds
    platform::Ref<platform::SceneObject> RecentlyGeneratedCustomer;
    std::vector<std::string> orderListITemTexts;           // the order menu: picture names
    std::array<std::string, 8> OrderListBackAray;          // order pictures by kind slot
    platform::Ref<platform::ui::Label> currentLevelOnGoalPanel;
    platform::Ref<platform::ui::Label> goalCoins;
    platform::Ref<platform::ui::Label> GoalNumberOfCustomers;
    std::vector<float> customerSpwawningTimeList;          // first interval per level, index level - 1
    // The first level on which orders may ask for each dish beyond the plain burger and the
    // cup; 0: never.
    struct dishUnlockLevels {
        int fries = 1, hotDog = 1, salad = 0, tomato = 0, ketchup = 0;
    };
    dishUnlockLevels dishesFromLevel;
    platform::Ref<platform::ui::Table> menuBoard;  // a row on the wall: a place per dish that can be ordered
    int customerCounter = 0;                               // coin piles collected this level
    int maxCutomer = 0;                                    // the level's customer count
    std::vector<std::string> customeTextureBackUp;         // every character picture, at its number
    std::vector<std::string> customerTexture;              // the pool: pictures no customer shows
    platform::Ref<platform::SceneObject> goalPopUPBalckLayer;
    platform::Ref<platform::ui::Label> playerTotalXpLevel;
    platform::Ref<platform::ui::Label> currentXpCount;
    platform::Ref<platform::ui::Widget> currentxpBar;

    // Payment and the level's end.
    std::vector<platform::Template> coinsPrefabs;          // coin pile per slot number
    platform::Ref<platform::SceneObject> coinsParent;      // receives piles and coin effects
    std::string tipCoinsTextures;                          // the tip pile's picture
    std::vector<platform::Template> coinsParticles;        // coin effect per slot number
    platform::Ref<platform::SceneObject> coinshingPArticle;  // the sparkle of a collected pile
    platform::Ref<platform::ui::Widget> CoinsProgressBar;
    std::array<platform::Ref<platform::SceneObject>, 3> greystars;
    std::array<platform::Ref<platform::SceneObject>, 3> stars;
    // The coin counter's three digit places, hundreds first, and the digit pictures.
    platform::Ref<platform::ui::Widget> earnedCoins, earnedCoins1, earnedCoins2;
    std::array<std::string, 10> numbers;

    static constexpr int kPenaltyCoins = 5;
    static constexpr int kXpPerPile = 3;
    static constexpr int kShownCoinsAtMost = 999;  // three digit places
    static constexpr float kCountStepSeconds = 0.03f;  // game time between two counts
    static constexpr int kCountStrideDivisor = 4;      // a count closes a quarter of the gap, at least one coin
    static constexpr float kResultsAfter = 2;      // seconds from the level's end to its results

    // What a guided level changes (the first level's lessons set them; every other level
    // keeps the defaults).
    int customersAtOnce = 0;              // customers and unpaid piles at the counter at most; 0: one per slot
    bool timerWaitsForGuide = false;      // the level's time starts only when the guide calls StartLevelTimer
    std::string guidedOrder;              // every new customer orders this one kind; "": drawn
    bool patienceHolds = false;           // customers at the counter wait without losing patience

    void StartCustomers();
    platform::Routine GenerateCustomer();
    void MakeSlotFree(std::string_view customerPos);
    void RefillTexture(std::string_view textureName);
    void ShowRemainingCustomers();
    void StopCharacterTween(platform::SceneObject& obj);
    void PaySimpleCoins(std::string_view coinNumber);
    void PayTipCoins(std::string_view coinNumber);
    void CollectCoins(platform::SceneObject& obj);
    void UpdateXpLEvel();
    void showcoins();
    void DeductMinus5();
    void StopLevelTimer();
    // The level's time limit starts counting: twice the goal, in seconds of game time. Once.
    void StartLevelTimer();
    bool levelTimerStarted() const { return levelTimerStarted_; }
    bool levelEnded() const { return levelEnded_; }
    void PushToCongratulationsPanel();
    // After upgrades bought during the level: the HUD shows the stored experience level.
    void TakeUpgrades();

    // The level's time limit (seconds of game time) and what is left of it: all of it until its
    // timer starts, and what was left at the end once the level has ended.
    float timeLimit() const;
    static platform::text::Phrase experienceText(int points, int toLevelUp);
    static constexpr float kLevelPlatePadding = 16, kLevelPlateDigit = 15;  // canvas px of the badge's number plate
    float secondsLeft() const;

    // The order menu (one picture per unlocked family, its variant drawn) and a customer's order.
    void fillOrderList();
    void SetOrderList();
    // The kind slots (OrderListBackAray) each unlocked family may put on the menu, in the order
    // fillOrderList's draw picks them.
    std::vector<std::vector<std::size_t>> orderableKinds() const;

    TAMBORLY_METHODS(platform::bindMethod<&CustomerHandler::StartCustomers>("StartCustomers"),
                     platform::bindMethod<&CustomerHandler::MakeSlotFree>("MakeSlotFree"),
                     platform::bindMethod<&CustomerHandler::RefillTexture>("RefillTexture"),
                     platform::bindMethod<&CustomerHandler::ShowRemainingCustomers>("ShowRemainingCustomers"),
                     platform::bindMethod<&CustomerHandler::StopCharacterTween>("StopCharacterTween"),
                     platform::bindMethod<&CustomerHandler::PaySimpleCoins>("PaySimpleCoins"),
                     platform::bindMethod<&CustomerHandler::PayTipCoins>("PayTipCoins"),
                     platform::bindMethod<&CustomerHandler::CollectCoins>("CollectCoins"),
                     platform::bindMethod<&CustomerHandler::UpdateXpLEvel>("UpdateXpLEvel"),
                     platform::bindMethod<&CustomerHandler::showcoins>("showcoins"),
                     platform::bindMethod<&CustomerHandler::DeductMinus5>("DeductMinus5"),
                     platform::bindMethod<&CustomerHandler::StopLevelTimer>("StopLevelTimer"),
                     platform::bindMethod<&CustomerHandler::PushToCongratulationsPanel>("PushToCongratulationsPanel"),
                     platform::bindMethod<&CustomerHandler::TakeUpgrades>("TakeUpgrades"))

protected:
    void onCreate() override;  // the level start
    void update() override;    // the seconds the counter is full

private:
    void showLevelGoal(int level, int goal);
    void showExperience(GameManager& manager);
    void unlockToppings(GameManager& manager, int level) const;
    void showMenuBoard();
    customerslot* firstFreeSlot();
    bool counterFull() const;
    void spawnCustomer(std::size_t slotNumber);
    std::string drawFromPool();
    float drawEntryX();
    platform::SceneObject* putCoinPile(std::string_view coinNumber);
    void showGuidedOrder(platform::SceneObject& bubble);
    void showDigit(const platform::Ref<platform::ui::Widget>& place, int digit);
    int coinsToShow() const;
    platform::Routine countCoins();
    void showCoinDigits(int coins);
    void storeExperience();
    int customersWaiting() const;
    void showPlayerLevel(int level);
    void storeBestStars(int levelIndex, int earned);

    bool levelEnded_ = false;  // the level ends once, by time or by its customer count
    bool levelTimerStarted_ = false;
    int shownCoins_ = 0;        // what the coin counter shows now
    bool countingCoins_ = false;
    float secondsLeftAtEnd_ = 0;
};

}  // namespace tamborly
