// SelectionScreen.cpp - building, painting and scrolling the grid; starting a level.
#include "menus/SelectionScreen.hpp"

#include "audio/SoundManager.hpp"
#include "navigation/GameNavigationController.hpp"
#include "state/StoredRange.hpp"
#include "platform/settings_store.hpp"
#include "platform/ui/jolt.hpp"
#include "platform/ui/table.hpp"
#include "platform/ui/template_child.hpp"
#include "platform/ui/widget.hpp"
#include "state/CoinBalance.hpp"
#include "state/GameManager.hpp"
#include "state/StoredKeys.hpp"

#include <algorithm>
#include <array>

namespace tamborly {

namespace {

// With 50 levels, GenerateLevels asks for 13 rows: twelve of four buttons and the short 13th of
// two, so 12 x 4 + 2 gives one button per level. A change to any of these three numbers, or to
// totalNumberOfLevels, has to keep that sum.
constexpr int kButtonsPerRow = 4;
constexpr int kShortRow = 13;  // the row that holds two buttons
constexpr int kShortRowButtons = 2;

// Slider value by scroll target: the first band whose highest item number is not below it.
struct ScrollBand {
    int highestItem;
    float value;
};
// The bands must stay in rising order of item number, since the first match wins. The upper ends
// are inclusive: item 7 gives 0, item 8 gives 0.18.
constexpr std::array<ScrollBand, 6> kScrollBands{{{7, 0}, {15, 0.18f}, {23, 0.365f}, {32, 0.55f}, {39, 0.726f}, {47, 0.908f}}};
constexpr float kLastBandValue = 1;

// Item 20 is past 7 and 15 but not past 23, so the slider goes to 0.365; items from 48 on pass
// every band and get the end of the slider.
float scrollValueFor(int item) {
    for (const ScrollBand& band : kScrollBands) {
        if (item <= band.highestItem) return band.value;
    }
    return kLastBandValue;
}

void setPicture(platform::SceneObject* object, const std::string& picture) {
    if (!object) return;
    if (auto* widget = object->getComponent<platform::ui::Widget>()) widget->setPicture(picture);
}

// All of `text` as a level number; 0 when it is not one.
int levelOfTag(const std::string& text) { return CoinBalance::parse(text).value_or(0); }

}  // namespace

// The order matters. Level 1's key is set to 1 before painting, so its tile is painted as open;
// the two counters go back to 0 before GenerateLevels, as addRow numbers the tiles and finds the
// short row by them; and the buttons must exist before DefineLevelLockStatus paints them.
void SelectionScreen::onCreate() {
    platform::SettingsStore& store = engine().store();
    if (auto* label = totalEarnedLabel.get()) label->text = CoinBalance::format(CoinBalance::read(store, keys::TotalPlayerCoins));
    store.setInt(keys::LevelLockStatus(0), 1);
    levelTag = 0;
    rows = 0;
    // The plate behind the hint is its parent object, so the label must be placed under one.
    if (auto* hint = lockedHint.get()) hint->object().parent()->setActive(false);
    GenerateLevels();
    DefineLevelLockStatus();
}

// The index counts from 0, so level 7 is asked for as 6, and lockStatus(level) with a level number
// asks about the level after it.
int SelectionScreen::lockStatus(int index) const { return storedInRange(engine().store(), keys::LevelLockStatus(index), 0, 1); }

// The upper bound is the number of star pictures, which keeps paint's loop inside filledStar.
int SelectionScreen::storedStars(int index) const {
    return storedInRange(engine().store(), keys::LevelNumberofStars(index), 0, static_cast<int>(filledStar.size()));
}

void SelectionScreen::GenerateLevels() {
    platform::SceneObject* container = table.get();
    if (!container) return;
    // One row is added for each started group of four, so 50 levels give 13 passes (a = 0, 4, ...
    // 48). The layout is placed only once all rows are in.
    for (int a = 0; a < totalNumberOfLevels; a += kButtonsPerRow) addRow();
    if (auto* layout = container->getComponent<platform::ui::Table>()) layout->reposition();
    scrollTowardsHighestUnlocked();
}

void SelectionScreen::addRow() {
    platform::SceneObject& row = platform::ui::addChild(*table, GridPrefab);
    row.setActive(true);
    ++rows;
    // rows has already been raised, so it is this row's number counted from 1.
    const int buttons = rows == kShortRow ? kShortRowButtons : kButtonsPerRow;
    for (int i = 0; i < buttons; ++i) {
        platform::SceneObject& button = platform::ui::addChild(row, GridButtonPrefab);
        button.localScale = {buttonScale, buttonScale, buttonScale};
        button.setActive(true);
        // The tag runs on across rows: the second row starts at 5. It is the level number that a
        // tap reads back, and it is one more than the button's index in gridITems.
        ++levelTag;
        button.tag = std::to_string(levelTag);
        gridITems.emplace_back(button);
    }
}

// The last button whose following level is unlocked: the highest unlocked level minus 1.
void SelectionScreen::scrollTowardsHighestUnlocked() {
    // A tag counts from 1 and the keys from 0, so lockStatus(level) reads the next level's lock.
    // With levels 1 to 9 open, keys 0 to 8 hold 1, the last match is button 8 (key 8), and the
    // slider goes to 0.18. Later matches overwrite earlier ones, so a locked level in between does
    // not end the search.
    for (const auto& item : gridITems) {
        if (const platform::SceneObject* button = item.get()) {
            const int level = levelOfTag(button->tag);
            if (lockStatus(level) == 1) itemNumber = level;
        }
    }
    if (itemNumber <= 0) return;  // the slider keeps its scene value
    if (auto* s = slider.get()) s->setValue(scrollValueFor(itemNumber));
}

void SelectionScreen::DefineLevelLockStatus() {
    platform::SettingsStore& store = engine().store();
    // Only missing keys are written, so stored progress and the open first level survive.
    for (int i = 0; i < totalNumberOfLevels; ++i) {
        for (const std::string& key : {keys::LevelLockStatus(i), keys::LevelCompleted(i), keys::LevelNumberofStars(i)}) {
            if (!store.hasKey(key)) store.setInt(key, 0);
        }
    }
    // Rows are filled whole, so buttons and levels can differ in number: 6 levels make 8 buttons,
    // of which the first 6 are painted.
    const int painted = std::min(totalNumberOfLevels, static_cast<int>(gridITems.size()));
    for (int i = 0; i < painted; ++i) {
        if (platform::SceneObject* button = gridITems[static_cast<std::size_t>(i)].get()) paint(*button, i);
    }
}

void SelectionScreen::paint(platform::SceneObject& button, int index) {
    // Colour and number come before the lock test, so locked tiles get them too.
    paintKitchenColour(button, index + 1);
    if (platform::SceneObject* number = button.child(2)) {
        if (auto* label = number->getComponent<platform::ui::Label>()) label->text = std::to_string(index + 1);
    }
    if (lockStatus(index) == 0) {
        setPicture(&button, levelBGDisabled);
        setPicture(button.child(0), playButtonDisabled);
        return;  // the star places keep their scene pictures
    }
    setPicture(&button, levelBGEnabled);
    setPicture(button.child(0), playButtonEnabled);
    platform::SceneObject* starHolder = button.child(4);
    if (!starHolder) return;
    const int stars = storedStars(index);
    for (int k = 0; k < stars; ++k) setPicture(starHolder->child(static_cast<std::size_t>(k)), filledStar[static_cast<std::size_t>(k)]);
}

void SelectionScreen::paintKitchenColour(platform::SceneObject& button, int level) {
    platform::SceneObject* backing = button.findChild("KitchenColour");
    auto* widget = backing ? backing->getComponent<platform::ui::Widget>() : nullptr;
    if (!widget) return;
    // The last kitchen in the list that fits wins, so the list must be in rising order of opening
    // level. With kitchens opening at 1 and 10, level 12 takes the first colour and then the
    // second. If none fits, the scene colour stays.
    for (const kitchens::Kitchen& kitchen : kitchens) {
        if (kitchen.offer.opensAtLevel <= level) widget->color = kitchen.colour;
    }
}

void SelectionScreen::OnLevelButtonClick(platform::SceneObject& obj) {
    obj.localScale = {buttonScale, buttonScale, buttonScale};
    const int level = levelOfTag(obj.tag);
    // A tag that is no number gives level 0 and is refused before a key is read for it. Otherwise
    // the tile tagged 7 reads key 6.
    if (level < 1 || lockStatus(level - 1) != 1) {
        refuseLocked(obj);
        return;
    }
    if (auto* sound = SoundManager::Instance()) sound->PlayForwardButtonSound();
    GameManager* manager = GameManager::Instance();
    GameNavigationController* navigation = GameNavigationController::Instance();
    if (!manager || !navigation) return;
    // The level is set before the push, so that it is already in place when the gameplay panel
    // opens.
    manager->currentLevel = level;
    navigation->PushPanel(GameState::GamePlay);
}

// A locked level says so: the tile shakes and clicks, and a line says which level opens it.
void SelectionScreen::refuseLocked(platform::SceneObject& tile) {
    if (auto* shake = tile.getComponent<platform::ui::Jolt>()) shake->play();
    if (auto* sound = SoundManager::Instance()) sound->PlayClickSound();
    showLockedHint(levelOfTag(tile.tag));
}

platform::text::Phrase SelectionScreen::lockedLine(const platform::SettingsStore& store, int level) {
    int toWin = 1;
    // Walks down from the tapped level to the nearest open one. With levels 1 to 6 open, a tap on
    // 9 finds keys 7 and 6 at 0 and key 5 at 1, so the line names level 6. If none is found, it
    // names level 1.
    for (int below = level - 1; below >= 1; --below) {
        if (storedInRange(store, keys::LevelLockStatus(below - 1), 0, 1) == 1) {
            toWin = below;
            break;
        }
    }
    return platform::text::tr("Win level {} first").with(toWin);
}

void SelectionScreen::showLockedHint(int level) {
    platform::ui::Label* hint = lockedHint.get();
    if (!hint) return;
    hint->show(lockedLine(engine().store(), level));
    hint->object().parent()->setActive(true);
    // A further tap on a locked tile replaces the text and starts the time anew.
    lockedHintUntil_ = engine().time().unscaledTime + kLockedHintSeconds;
}

void SelectionScreen::update() {
    platform::ui::Label* hint = lockedHint.get();
    if (hint && hint->object().parent()->activeSelf() && engine().time().unscaledTime >= lockedHintUntil_) hint->object().parent()->setActive(false);
}

void SelectionScreen::closeButton(platform::SceneObject& obj) {
    // This button rests at full scale, unlike the level tiles, which go back to buttonScale.
    obj.localScale = {1, 1, 1};
    if (auto* sound = SoundManager::Instance()) sound->PlayBackwardButtonSound();
    if (auto* navigation = GameNavigationController::Instance()) navigation->PopMenuToState(GameState::MainMenu);
}

void SelectionScreen::HomeButton(platform::SceneObject& obj) { closeButton(obj); }

int SelectionScreen::levelToPlay(const platform::SettingsStore& store, int totalNumberOfLevels) {
    if (const GameManager* manager = GameManager::Instance(); manager && manager->currentLevel > 0) {
        const int level = manager->currentLevel;
        // Key number `level` belongs to the level after it. Level 7 won with key 7 at 1 gives 8;
        // lost, or with 8 still locked, it gives 7 again. The last level has none after it and is
        // repeated.
        const bool goOn = manager->levelWin && level < totalNumberOfLevels && storedInRange(store, keys::LevelLockStatus(level), 0, 1) == 1;
        return goOn ? level + 1 : level;
    }
    // Level 1 counts as open without a look at its key. All keys are read, so the highest open
    // level is found even above a locked one.
    int highest = 1;
    for (int index = 1; index < totalNumberOfLevels; ++index) {
        if (storedInRange(store, keys::LevelLockStatus(index), 0, 1) == 1) highest = index + 1;
    }
    return highest;
}

// With no level chosen yet in this run, the player goes on from the highest unlocked level.
void SelectionScreen::NextButton(platform::SceneObject& obj) {
    obj.localScale = {1, 1, 1};
    if (auto* sound = SoundManager::Instance()) sound->PlayForwardButtonSound();
    GameManager* manager = GameManager::Instance();
    GameNavigationController* navigation = GameNavigationController::Instance();
    if (!manager || !navigation) return;
    // levelToPlay reads the old currentLevel and levelWin before the result replaces currentLevel.
    manager->currentLevel = levelToPlay(engine().store(), totalNumberOfLevels);
    navigation->PushPanel(GameState::GamePlay);
}

}  // namespace tamborly
