// kitchenPanel.hpp - the kitchen upgrade shop: one more place of each of seven stations for
// coins and experience levels. At level L a station's next upgrade costs L x its coins per
// level and needs (and spends) L x its experience per level. Everything shown is read from
// the stored keys; prices are read back from their labels. Opened as a popup over a running
// level, which it keeps frozen until it closes; closing it broadcasts "TakeUpgrades", so the
// level opens the places bought at once.
// Experience levels are a price the player may not expect to pay: a purchase is asked first
// (BUY or CANCEL), naming the level the player will drop to. A button the wallet cannot pay
// stays touchable and answers a tap with a shake and the reason ("needs level 3").
#pragma once

#include "navigation/BasePanel.hpp"
#include "platform/ref.hpp"

#include <array>
#include "platform/ui/label.hpp"

#include <string>
#include <vector>

namespace tamborly {

class kitchenPanel : public BasePanel {
public:
    using Marks = std::vector<platform::Ref<platform::SceneObject>>;
    using LabelRef = platform::Ref<platform::ui::Label>;
    using ObjectRef = platform::Ref<platform::SceneObject>;

    LabelRef totalEarnedLabel;
    Marks burgerTableTop;
    Marks hotDogTableTop;
    Marks frenchFries;
    Marks foodWarmer;
    Marks burgerPan;
    Marks hotDogPan;
    Marks coffeeCups;
    LabelRef burgerTopCoin, burgerTopXP;
    LabelRef hotDogTopCoin, hotDogTopXP;
    LabelRef frenchFriesCoin, frenchFriesXP;
    LabelRef foodWarmerCoin, foodWarmerXP;
    LabelRef burgerPanCoin, burgerPanXP;
    LabelRef hotDogPanCoin, hotDogPanXP;
    LabelRef coffeeCupCoin, coffeeCupXP;
    std::string filledTexture;
    std::string disabledTexture;
    std::string enabledTexture;
    ObjectRef burgerBunUpgrade, hotDogBunUpgrade, friesUpgrade, foodWarmerUpgrade, burgerUpgrade, hotDogUpgrade, cupUpgrade;
    int totalCollectedCoins = 0;
    static inline long long coinsSpentOnUpgrades = 0;  // every purchase of the run, for its report
    int totalXP = 0;
    int coin = 0;
    int XP = 0;
    // The purchase question and the refusal line.
    ObjectRef confirmPopup;  // inactive until a purchase is asked
    LabelRef confirmTitle, confirmPrice, confirmDrop;
    LabelRef refusalLine;    // on the panel, shown for kRefusalSeconds
    static constexpr double kRefusalSeconds = 2.5;  // real time

    // What one upgrade costs: coins, and experience levels both needed and spent.
    struct Price {
        int coins;
        int xp;
    };
    // One station's tuning: its stored level key, its highest level and the price of each
    // upgrade, prices[L - 1] taking it from level L to L + 1.
    struct Station {
        const char* key;
        int highestLevel;
        std::array<Price, 3> prices;
        // The price shown at level L; at the highest level, the last upgrade's (never sold).
        Price priceAt(int level) const;
    };
    static const Station burgerTableTopStation, hotDogTableTopStation, burgerPanStation, hotDogPanStation, foodWarmerStation,
        frenchFriesStation, coffeeCupStation;

    void setBurgerTableTop();
    void setHotDogTableTop();
    void setBurgerPan();
    void setHotDogPan();
    void setFoodWarmer();
    void setFrenchFries();
    void setCoffeeCup();
    void upgradeCheck();
    void burgerBunCheck();
    void hotDogBunCheck();
    void burgerCheck();
    void hotDogCheck();
    void friesCheck();
    void coffeeCupCheck();
    void heaterCheck();
    void onClickBurgerTableTop(platform::SceneObject& obj);
    void onClickHotDogTableTop(platform::SceneObject& obj);
    void onClickFrenchFries(platform::SceneObject& obj);
    void onClickFoodWarmer(platform::SceneObject& obj);
    void onClickBurgerPan(platform::SceneObject& obj);
    void onClickHotDogPan(platform::SceneObject& obj);
    void onClickCoffeeCup(platform::SceneObject& obj);
    void onClickCloseButton(platform::SceneObject& obj);
    void onConfirmBuy(platform::SceneObject& obj);
    void onConfirmCancel(platform::SceneObject& obj);

    // What a tap on an upgrade the wallet cannot pay says; "" when it can.
    static platform::text::Phrase refusalReason(int coins, int xpLevel, int price, int xpPrice);

    TAMBORLY_METHODS(platform::bindMethod<&kitchenPanel::onClickBurgerTableTop>("onClickBurgerTableTop"),
                     platform::bindMethod<&kitchenPanel::onClickHotDogTableTop>("onClickHotDogTableTop"),
                     platform::bindMethod<&kitchenPanel::onClickFrenchFries>("onClickFrenchFries"),
                     platform::bindMethod<&kitchenPanel::onClickFoodWarmer>("onClickFoodWarmer"),
                     platform::bindMethod<&kitchenPanel::onClickBurgerPan>("onClickBurgerPan"),
                     platform::bindMethod<&kitchenPanel::onClickHotDogPan>("onClickHotDogPan"),
                     platform::bindMethod<&kitchenPanel::onClickCoffeeCup>("onClickCoffeeCup"),
                     platform::bindMethod<&kitchenPanel::onClickCloseButton>("onClickCloseButton"),
                     platform::bindMethod<&kitchenPanel::onConfirmBuy>("onConfirmBuy"),
                     platform::bindMethod<&kitchenPanel::onConfirmCancel>("onConfirmCancel"))

protected:
    void onCreate() override;
    void update() override;

private:
    // A station's parts on this panel.
    struct Parts {
        const char* name;  // as the question names it
        const Station& station;
        const Marks& marks;
        const LabelRef& coinLabel;
        const LabelRef& xpLabel;
        const ObjectRef& button;
    };
    Parts burgerTableTopParts() const { return {"BURGER PLATES", burgerTableTopStation, burgerTableTop, burgerTopCoin, burgerTopXP, burgerBunUpgrade}; }
    Parts hotDogTableTopParts() const { return {"HOT DOG PLATES", hotDogTableTopStation, hotDogTableTop, hotDogTopCoin, hotDogTopXP, hotDogBunUpgrade}; }
    Parts burgerPanParts() const { return {"PATTY PANS", burgerPanStation, burgerPan, burgerPanCoin, burgerPanXP, burgerUpgrade}; }
    Parts hotDogPanParts() const { return {"SAUSAGE PANS", hotDogPanStation, hotDogPan, hotDogPanCoin, hotDogPanXP, hotDogUpgrade}; }
    Parts foodWarmerParts() const { return {"FOOD WARMER", foodWarmerStation, foodWarmer, foodWarmerCoin, foodWarmerXP, foodWarmerUpgrade}; }
    Parts frenchFriesParts() const { return {"FRIES", frenchFriesStation, frenchFries, frenchFriesCoin, frenchFriesXP, friesUpgrade}; }
    Parts coffeeCupParts() const { return {"DRINK CUPS", coffeeCupStation, coffeeCups, coffeeCupCoin, coffeeCupXP, cupUpgrade}; }

    int storedLevel(const Station& station) const;
    void readWallet();
    void readPrice(const Parts& parts);
    void display(const Parts& parts);
    void check(const Parts& parts);
    void purchase(Parts (kitchenPanel::*which)() const, platform::SceneObject& obj);
    void buy(const Parts& parts);
    void askToConfirm(const Parts& parts);
    void refuse(platform::text::Phrase reason, platform::SceneObject& button);
    void showRefusal(bool shown);

    Parts (kitchenPanel::*asked_)() const = nullptr;  // the station the question is about
    double refusalUntil_ = 0;                          // unscaled time the refusal line goes
};

}  // namespace tamborly
