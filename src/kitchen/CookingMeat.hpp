// CookingMeat.hpp - what the patty and the sausage share: cooking by three timed routines
// that cross-fade four pictures (raw -> not ready -> ready -> burnt), paused while held; going
// onto a plain bun; parking in a food warmer, where cooking stops for good; and the dustbin,
// which takes only burnt meat. Sits on child 0 of a meat item, whose children 0 to 3 are the
// pictures, 4 the cooking effect (a sizzle while raw), 5 the burning effect (smoke), 6 the bar
// that fills while it is raw and 7 the steam of ready meat.
#pragma once

#include "platform/component.hpp"
#include "platform/math.hpp"
#include "platform/ref.hpp"
#include "platform/routine.hpp"

namespace platform::ui {
class Widget;
}

namespace tamborly {

class TableItems;

enum class CookingState { notReady = 0, ready = 1, burn = 2, none = 3 };

class CookingMeat : public platform::Component {
public:
    static constexpr float kFadeStep = 0.01f;         // opacity per step
    static constexpr float kWarmerGlideSeconds = 0.7f;
    static constexpr float kWarmerLockSeconds = 5.0f;
    static constexpr float kPulseSeconds = 0.3f;

    platform::Ref<platform::ui::Widget> serveMeatTexture;     // raw
    platform::Ref<platform::ui::Widget> notReadyMeatTexture;
    platform::Ref<platform::ui::Widget> readyMeatTexture;
    platform::Ref<platform::ui::Widget> burnMeatTexture;
    bool isPressed = false;
    bool isAlreadyInHeater = false;
    platform::Ref<platform::SceneObject> heaterObject;
    platform::Ref<platform::SceneObject> tempBin;
    // Takes the touches of meat still too raw to pick up, so they answer (gone once ready).
    platform::Ref<platform::SceneObject> rawTouch;
    float notReadyTime = 0;  // seconds between two steps of each phase
    float readyTime = 0;
    float burnTime = 0;

    void onPressed();
    void onReleased();
    void enableValue();  // meat on the warmer may be picked up again, with the warmer as its home
    // A touch before it is ready: it wiggles with a short sound, and stays in its pan.
    void OnTouchedRaw();

    CookingState cookingState() const { return *fields_.state; }
    // A bun this meat touches asks it to go onto it: only a bun still tagged exactly as a
    // plain bun takes it, and never a burnt one. The meat is spent at once.
    void onBun(platform::SceneObject& bun);

    void onTriggerEnter(platform::BoxVolume& other) override;
    void onTriggerStay(platform::BoxVolume& other) override;

    TAMBORLY_METHODS(platform::bindMethod<&CookingMeat::onPressed>("onPressed"),
                     platform::bindMethod<&CookingMeat::onReleased>("onReleased"),
                     platform::bindMethod<&CookingMeat::enableValue>("enableValue"),
                     platform::bindMethod<&CookingMeat::OnTouchedRaw>("OnTouchedRaw"))

protected:
    // What the two kinds name differently: the kind's own fields, bound once.
    struct Kind {
        const char* bunTag;               // the plain bun it goes onto
        float pulseGrowth;                // added to the scale while it pulses
        void (TableItems::*release)(int);  // frees its pan place
    };
    struct Fields {
        CookingState* state;
        platform::RoutineHandle* ready;
        platform::RoutineHandle* burn;
        int* placeNumber;
    };
    CookingMeat(Kind kind, Fields fields) : kind_(kind), fields_(fields) {}

    void onCreate() override;

    // Lets the bun's own rule hear this meat (the bun then calls onBun).
    virtual void offerToBun(platform::SceneObject& bun) = 0;
    virtual bool takesBunWhileHeld() const { return true; }
    virtual platform::Vec3 warmerOffset() const { return {0.01f, 0.03f, 0}; }  // world units

private:
    platform::Routine startCookingNotReady();
    platform::Routine startCookingReady();
    platform::Routine startCookingBurn();
    void takeLevelTimes();
    void startPulse();
    void stopPulse();
    void setPictureDepths(int raw);
    void showEffects();
    void showEffect(std::size_t child, bool shown);
    void showProgress();
    void enterWarmer(platform::SceneObject& place);
    void setCooking();
    void disableValue();
    void glideTo(platform::Vec3 world);
    void spend();

    Kind kind_;
    Fields fields_;
    platform::RoutineHandle notReadyRoutine_;
    platform::Ref<platform::ui::Widget> progressFill_;
};

}  // namespace tamborly
