// LevelClock.cpp - the time left, written each frame.
#include "customers/LevelClock.hpp"

#include "audio/SoundManager.hpp"
#include "customers/CustomerHandler.hpp"
#include "platform/scene_object.hpp"

#include <cmath>
#include <cstdio>

namespace tamborly {

// Rounds up and never goes below zero: 99.2 gives 100 and "1:40", 0.3 gives "0:01", and a negative
// time gives "0:00".
std::string LevelClock::format(float seconds) {
    const int whole = static_cast<int>(std::ceil(std::max(seconds, 0.0f)));
    char text[16];
    std::snprintf(text, sizeof text, "%d:%02d", whole / 60, whole % 60);
    return text;
}

void LevelClock::update() {
    const CustomerHandler* level = driver.get();
    platform::ui::Label* shown = label.get();
    if (!level || !shown) return;
    const float left = level->secondsLeft();
    const int whole = static_cast<int>(std::ceil(left));
    const bool warning = left > 0 && left <= kWarningSeconds;
    if (whole != shownSeconds_) {
        // shownSeconds_ starts at -1, so the first text written makes no tick, even inside the
        // warning stretch. At 0 the warning is already off, so the end itself does not tick
        // either.
        if (warning && shownSeconds_ >= 0) {
            if (SoundManager* sound = SoundManager::Instance()) sound->PlayClockTickSound();
        }
        shownSeconds_ = whole;
        shown->text = format(left);
    }
    if (platform::ui::Widget* backing = plate.get()) backing->pictureName = warning ? warningPlate : calmPlate;
    // Each warning second starts big and shrinks back as it runs out.
    const float pop = warning ? 1 + (kPopScale - 1) * (left - std::floor(left)) : 1;
    // At 9.75 s left the scale is 1 + 0.3 * 0.75 = 1.225, and it falls to 1 as the fraction runs
    // out.
    shown->object().localScale = {pop, pop, 1};
}

}  // namespace tamborly
