// FirstLevelGuide.hpp - the first level teaches itself. Each time level 1 is played until it is
// won once (a lost level 1 teaches again on the retry), unless the player skipped the lessons
// (the stored flag "FirstLevelGuideDone"), one customer comes at a time, each ordering what its
// lesson teaches (a burger, then a drink) and waiting without losing patience, the level's time
// holds until the lessons end, and a pointing hand shows on the real kitchen the step that
// comes next, with a line of words.
// The step is read from what lies on the counter each frame, so any order of moves that works
// is followed and nothing is ever refused; the hand is no touch target. After a step the hand
// comes back once the player has hesitated a few seconds. A skip button ends it for good.
// Leans on the level driver (customers) and the counter (kitchen).
#pragma once

#include "platform/component.hpp"
#include "platform/math.hpp"
#include "platform/settings_store.hpp"
#include "platform/ref.hpp"
#include "platform/ui/label.hpp"

#include <array>
#include <optional>
#include <string_view>

namespace tamborly {

class CustomerHandler;
class TableItems;

class FirstLevelGuide : public platform::Component {
public:
    enum class Step { None, TapBuns, TapPatties, WaitCooking, DragPattyOntoBun, BinBurntPatty, ServeBurger, WaitCup, ServeDrink, TapCoins };

    static constexpr float kHesitationSeconds = 3;  // game time after a step before the hand returns
    static constexpr int kLessons = 2;

    // Scene data.
    platform::Ref<platform::SceneObject> hand;     // a picture with a position tween
    platform::Ref<platform::ui::Label> caption;    // the step in words, on a child of its plate
    platform::Ref<platform::SceneObject> skipButton;
    platform::Ref<platform::SceneObject> bunBasket;
    platform::Ref<platform::SceneObject> pattyTray;
    platform::Ref<platform::SceneObject> dustbin;
    platform::Ref<CustomerHandler> driver;
    platform::Ref<TableItems> counter;
    platform::Ref<platform::SceneObject> coinPiles;  // where the driver puts the piles
    platform::Vec3 fingertip;  // canvas px from the hand picture's centre to its fingertip

    bool teaching() const { return teaching_; }
    // Whether level 1 teaches when it starts now: never won, lessons never skipped.
    static bool teachesNow(const platform::SettingsStore& store);
    Step step() const { return step_; }  // the step in words, None between lessons
    Step handShows() const;               // the step the hand shows now, None while hidden
    static std::string_view wordsFor(Step step);

    void Skip(platform::SceneObject* button);

    TAMBORLY_METHODS(platform::bindMethod<&FirstLevelGuide::Skip>("Skip"))

protected:
    void onCreate() override;
    void update() override;

private:
    // Where the hand goes: a tap at `from`, or a drag from `from` to `to`.
    struct Gesture {
        platform::Vec3 from;
        std::optional<platform::Vec3> to;
    };
    struct Reading {
        Step step = Step::None;
        Gesture gesture;
    };

    Reading read() const;
    Reading readBurgerLesson(const platform::SceneObject& order) const;
    Reading readDrinkLesson(const platform::SceneObject& order) const;
    const platform::SceneObject* lessonOrder() const;
    const platform::SceneObject* unpaidPile() const;
    void beginLesson(int lesson);
    void show(const Reading& reading);
    void pointHand(const Gesture& gesture);
    void showCaption(bool shown);
    void finish(bool skipped);

    bool teaching_ = false;
    int lesson_ = -1;
    Step step_ = Step::None;
    double stepSince_ = 0;      // game time the step began
    bool firstOfLesson_ = false;
};

}  // namespace tamborly
