// SelectionScreen.hpp - the level grid: one button per level in rows of four (the 13th row
// holds two), each painted locked or unlocked with its stars from the stored keys, and the
// scroll slider placed towards the highest unlocked level. Rebuilt at every creation. A tap on
// a locked level shakes its tile with a click and says which level to win first.
// Level numbers count from 1; the stored per-level keys from 0.
#pragma once

#include "state/Kitchens.hpp"
#include "navigation/BasePanel.hpp"
#include "platform/engine.hpp"
#include "platform/ref.hpp"
#include "platform/ui/label.hpp"
#include "platform/ui/slider.hpp"

#include <string>
#include <vector>

namespace tamborly {

class SelectionScreen : public BasePanel {
public:
    platform::Ref<platform::ui::Label> totalEarnedLabel;
    int totalNumberOfLevels = 50;
    platform::Template GridPrefab;        // one row; its children are the row's level buttons
    platform::Template GridButtonPrefab;  // child 0 play mark, 2 number label, 4 star holder
    platform::Ref<platform::SceneObject> table;  // carries the table layout of the rows
    std::string levelBGEnabled;
    std::string levelBGDisabled;
    std::string playButtonEnabled;
    std::string playButtonDisabled;
    std::vector<std::string> filledStar;  // per star place
    int levelTag = 0;
    int rows = 0;
    std::vector<platform::Ref<platform::SceneObject>> gridITems;  // index = level index
    platform::Ref<platform::ui::Slider> slider;
    int itemNumber = 0;
    platform::Ref<platform::ui::Label> lockedHint;  // on a plate of its own, shown for a moment
    // A tile's backing ("KitchenColour") takes the colour of the kitchen its level is played
    // towards: the newest whose opening level is not above it.
    std::vector<kitchens::Kitchen> kitchens;

    static constexpr float buttonScale = 0.8f;  // a level button's resting scale
    static constexpr double kLockedHintSeconds = 2.5;  // real time the locked tile's line stays

    // The level the next button starts: after a win in this run the level after it, after a
    // loss (or a level left) the same one; with none played yet, the highest unlocked (level 1
    // before any other is). The main menu shows it under its play button.
    static int levelToPlay(const platform::SettingsStore& store, int totalNumberOfLevels = 50);
    // The line a tap on locked `level` answers with: the nearest level below it to win.
    static platform::text::Phrase lockedLine(const platform::SettingsStore& store, int level);

    void GenerateLevels();
    void DefineLevelLockStatus();
    void OnLevelButtonClick(platform::SceneObject& obj);
    void closeButton(platform::SceneObject& obj);
    void HomeButton(platform::SceneObject& obj);
    void NextButton(platform::SceneObject& obj);

    TAMBORLY_METHODS(platform::bindMethod<&SelectionScreen::OnLevelButtonClick>("OnLevelButtonClick"),
                     platform::bindMethod<&SelectionScreen::closeButton>("closeButton"),
                     platform::bindMethod<&SelectionScreen::HomeButton>("HomeButton"),
                     platform::bindMethod<&SelectionScreen::NextButton>("NextButton"))

protected:
    void onCreate() override;
    void update() override;

private:
    void addRow();
    void scrollTowardsHighestUnlocked();
    void paint(platform::SceneObject& button, int index);
    void paintKitchenColour(platform::SceneObject& button, int level);
    void refuseLocked(platform::SceneObject& tile);
    int lockStatus(int index) const;
    int storedStars(int index) const;
    void showLockedHint(int level);

    double lockedHintUntil_ = 0;  // unscaled time the line goes
};

}  // namespace tamborly
