// GameManager.hpp - the one program-wide state object: the running level's equipment counts,
// number, goals and earnings, the experience values, the item kind names orders and served
// items share, and the name of the coin balance key. Lives on an object tagged "GameManager"
// that survives scene loads; saves nothing itself.
#pragma once

#include "state/Singleton.hpp"

#include <string>

namespace tamborly {

class Player;

class GameManager : public Singleton<GameManager> {
public:
    Player* player = nullptr;
    bool isPaused = false;
    float levelSpeed = 1;  // the running level's time scale: 1, or the Relaxed kitchen speed
    int lostLevel = 0;     // the level lost at the last level end, while lossesInARow > 0
    int lossesInARow = 0;  // of that level, without a win between
    int unlockedBurgerPlate = 0;
    int unlockedHotDogsPlate = 0;
    int unlockedBurgerPan = 0;
    int unlockedHotDogPan = 0;
    int unlockedHeater = 0;
    int unlockedFries = 0;
    int unlockedColaCups = 0;
    int unlockedSalad = 0;
    int unlockedTomato = 0;
    bool gameOver = false;
    int MaximumCustomerOnScreenThisLevel = 0;
    int TotalCustomerOnThisLevel = 0;
    float cutomerSpawningTime = 0;
    int currentLevel = 0;
    int unlockedKatchup = 0;
    std::string meatBurger;
    std::string meatBurgerTomato;
    std::string meatBurgerSalad;
    std::string meatBurgerTomatoSalad;
    std::string meatHotDog;
    std::string meatHotDogKetchup;
    int coinsEarned = 0;
    int tipsEarned = 0;
    int customerServed = 0;
    int customerLost = 0;
    int itemsBinned = 0;           // this level's items thrown in the dustbin
    int customersLeftWaiting = 0;  // customers still waiting at the counter when the level ended
    // The level's clock for a run's report, set by the level driver.
    float secondsCounterFull = 0;    // game seconds every counter slot was taken while the clock ran
    float secondsLeft = 0;           // of the time limit, when the level ended
    int starsCount = 0;
    std::string totalCoins;  // the NAME of the coin balance key, not the balance
    bool moreGamesAvailable = false;
    bool levelWin = false;
    int PlayerXpLevel = 0;
    int currentTotalXcount = 0;
    int currentXpcount = 0;
    int goalCoins = 0;
    bool isSoundPaused = false;

    // A level's end, once: a win, or a loss of another level, starts the losses in a row again.
    void countLevelEnd(int level, bool won);
    void PauseGame();    // freezes the game clock
    void UnPauseGame();

protected:
    void onCreate() override;
    void onStart() override;
    void onDestroy() override;
};

}  // namespace tamborly
