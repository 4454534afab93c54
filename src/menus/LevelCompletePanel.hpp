// LevelCompletePanel.hpp - the results of a level, shown once per level end: title, the five
// numbers, up to three stars with their sound, the next level unlocked on a win, and the
// level's coins and tips added to the stored balance (won or lost). Two lines say why: what
// was needed against what was earned, and what cost the level most. Its buttons lead to the
// main menu, a restart, or the level grid, after an interstitial advert asked for on the way.
// A level end whose progress the store could not commit says so in one line, which turns to
// saved once a retry lands.
#pragma once

#include "navigation/BasePanel.hpp"
#include "platform/ref.hpp"
#include "platform/ui/label.hpp"

#include <string>
#include <vector>

namespace tamborly {

class LevelCompletePanel : public BasePanel {
public:
    platform::Ref<platform::ui::Label> levelTextLabel;
    platform::Ref<platform::ui::Label> coinsEarnedLabel;
    platform::Ref<platform::ui::Label> tipsEarnedLabel;
    platform::Ref<platform::ui::Label> customerServedLabel;
    platform::Ref<platform::ui::Label> customerLostLabel;
    platform::Ref<platform::ui::Label> earnedNowLabel;
    platform::Ref<platform::ui::Label> totalEarnedLabel;
    platform::Ref<platform::ui::Label> leftWaitingLabel;  // customers still waiting at the end: no penalty
    platform::Ref<platform::ui::Label> verdictLabel;      // needed against earned
    platform::Ref<platform::ui::Label> costLabel;         // what cost the level most
    platform::Ref<platform::ui::Label> saveLabel;         // empty while the progress is saved
    std::vector<platform::Ref<platform::SceneObject>> stars;  // left to right, each a widget
    std::string emptyStar;  // the star places show it from the scene
    std::vector<std::string> filledStar;  // per star place
    platform::Ref<platform::SceneObject> particles;  // the celebration, inactive in the scene

    void onClickMainMenuButton(platform::SceneObject& obj);
    void onClickRestartButton(platform::SceneObject& obj);
    void onClickNextButton(platform::SceneObject& obj);
    void setParticlesOff();

    TAMBORLY_METHODS(platform::bindMethod<&LevelCompletePanel::onClickMainMenuButton>("onClickMainMenuButton"),
                     platform::bindMethod<&LevelCompletePanel::onClickRestartButton>("onClickRestartButton"),
                     platform::bindMethod<&LevelCompletePanel::onClickNextButton>("onClickNextButton"),
                     platform::bindMethod<&LevelCompletePanel::setParticlesOff>("setParticlesOff"))

    // The gameplay panel whose level end was credited last: a results panel made again for
    // the same level (the level stays alive under this popup) credits nothing more.
    static inline platform::Ref<platform::SceneObject> creditedLevel;

    // Coins a loss costs, reckoned for the line that names the largest: a customer who walked
    // out its penalty and the plain payment it did not make, a binned item its penalty, a
    // customer left waiting at the end the payment it did not make.
    static constexpr int kLostCustomerCost = 15, kBinnedItemCost = 5, kWaitingCustomerCost = 10;
    struct Outcome {
        bool won;
        int goal, coins, stars, lost, binned, leftWaiting;
        bool endedByClock = true;  // else by its count, and those still waiting came beyond it
    };
    static platform::text::Phrase verdictLine(const Outcome& outcome);
    static platform::text::Phrase costLine(const Outcome& outcome);  // none for a win with every star

protected:
    void onCreate() override;
    void update() override;

private:
    void showResult(bool won, int level);
    void showNumbers(int coins, int tips, int served, int lost);
    void showWhy(const Outcome& outcome);
    void creditOnce(int earned);
    void saveProgress(int level, bool won);
    void showStars(int count);
    void leaveAfterAdvert(void (LevelCompletePanel::*wayOut)());
    void toMainMenu();
    void toRestart();
    void toGrid();

    bool leaving_ = false;  // a way out was chosen; the advert may still be showing
    bool awaitingSave_ = false;  // the line says the progress is not saved yet
};

}  // namespace tamborly
