// ToppingTool.cpp - holding, dropping a portion on a bun, going home.
#include "kitchen/ToppingTool.hpp"

#include "kitchen/Burger.hpp"
#include "kitchen/KitchenItem.hpp"
#include "platform/scene_object.hpp"
#include "platform/ui/tween.hpp"
#include "platform/ui/widget.hpp"

#include <algorithm>
#include <array>
#include <string_view>

namespace tamborly {

namespace {

// Every tag a burger bun can carry.
bool isBurgerBunTag(std::string_view tag) {
    static constexpr std::array<std::string_view, 5> kTags{"Burger", "MeatBurger", "MeatBurgerTomato", "MeatBurgerSalad", "MeatBurgerTomatoSalad"};
    return std::find(kTags.begin(), kTags.end(), tag) != kTags.end();
}

}  // namespace

// The home is taken in world coordinates, to match the world space glide in goHome. The held flag
// can be one static shared by a whole class of tools, as in Tomato, so creating a tool clears it
// for all of them.
void ToppingTool::onCreate() {
    *home_ = object().worldPosition();
    *held_ = false;
}

// An empty picture name is what makes the handle invisible at rest. The depth changes with it, so
// the portion is drawn at the held depth only while a finger has it.
void ToppingTool::showPortion(bool shown) {
    if (auto* widget = object().getComponent<platform::ui::Widget>()) {
        widget->setPicture(shown ? *portion_ : std::string());
        widget->depth = shown ? kitchen::kHeldDepth : kRestingDepth;
    }
}

void ToppingTool::onPressed() {
    *held_ = true;
    showPortion(true);
}

void ToppingTool::onReleased() {
    *held_ = false;
    showPortion(false);
    // Destroying comes last, once the shared flag is cleared; a removed tool must not leave the
    // bun believing one is still held.
    if (release_ == Release::Remove) engine().destroy(object());
}

void ToppingTool::onTriggerEnter(platform::BoxVolume& other) {
    platform::SceneObject& bun = other.object();
    if (!isBurgerBunTag(bun.tag) || !*held_ || !kitchen::isLive(object())) return;
    // The bun hears the portion before the handle is spent, whichever side of the contact
    // comes first; a second hearing changes nothing.
    if (auto* burger = bun.getComponent<Burger>()) burger->assemble(object());
    // Touch stays off until resetValues runs after 1.0 s, which is 0.3 s longer than the 0.7 s
    // glide, so the tool cannot be grabbed on its way home.
    kitchen::setTouchable(object(), false, true);
    if (auto* widget = object().getComponent<platform::ui::Widget>()) widget->setPicture({});
    goHome();
    invoke("resetValues", kUnlockSeconds);
}

void ToppingTool::goHome() {
    // The tween is added on the first drop and reused on later ones, so every setting is written
    // again and the factor goes back to 0; a reused tween would otherwise still stand at the end
    // of its last glide.
    auto* glide = object().getComponent<platform::ui::PositionTween>();
    if (!glide) glide = &object().addComponent<platform::ui::PositionTween>();
    glide->space = platform::ui::TweenSpace::World;
    glide->from = object().worldPosition();
    glide->to = *home_;
    glide->duration = kGlideHomeSeconds;
    glide->style = platform::ui::TweenStyle::Once;
    glide->setFactor(0);
    glide->playForward();
}

void ToppingTool::resetValues() { kitchen::setTouchable(object(), true, true); }

}  // namespace tamborly
