// PanelTransition.cpp - coming in, and the copy that goes out.
#include "visual/PanelTransition.hpp"

#include "platform/engine.hpp"
#include "platform/scene_object.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/label.hpp"
#include "platform/ui/widget.hpp"

#include <algorithm>

namespace tamborly {

using platform::SceneObject;
using platform::ui::Drawable;
using platform::ui::Label;
using platform::ui::Widget;

namespace {

// Copies are drawn after every widget, so a copy going out lies over the screen that
// replaced it.
platform::ui::Material& leavingMaterial() {
    static platform::ui::Material material{platform::ui::kWidgetQueue + 1};  // outlives games: a fixed draw queue
    return material;
}

// Slows into place.
float easeOut(float t) { return 1 - (1 - t) * (1 - t) * (1 - t); }

Drawable& groupOf(SceneObject& root) {
    if (auto* own = root.getComponent<Drawable>()) return *own;
    return root.addComponent<Widget>();  // no picture: it holds the opacity of what lies under it
}

void copyLook(const Drawable& from, Drawable& to) {
    to.depth = from.depth;
    to.color = from.color;
    to.setMaterial(&leavingMaterial());
}

// What `from` draws, as it is drawn now, onto `to`; then its shown children, alike. Names,
// tags, touch boxes and behaviour stay behind.
void copyDrawn(const SceneObject& from, SceneObject& to) {
    to.localPosition = from.localPosition;
    to.localRotation = from.localRotation;
    to.localScale = from.localScale;
    if (const auto* widget = from.getComponent<Widget>(); widget && widget->enabled()) {
        auto& copy = to.addComponent<Widget>();
        copy.pictureName = widget->pictureName;
        copy.width = widget->width;
        copy.height = widget->height;
        copy.fillDirection = widget->fillDirection;
        copy.setFillAmount(widget->fillAmount());
        copyLook(*widget, copy);
    }
    if (const auto* label = from.getComponent<Label>(); label && label->enabled()) {
        auto& copy = to.addComponent<Label>();
        if (label->showsPhrase()) {
            copy.show(label->phrase());
        } else {
            copy.text = label->text;
        }
        copy.fontSize = label->fontSize;
        copy.boxWidth = label->boxWidth;
        copy.boxHeight = label->boxHeight;
        copy.alignment = label->alignment;
        copyLook(*label, copy);
    }
    for (const SceneObject* child : from.children()) {
        if (child->activeSelf() && !child->isBeingDestroyed()) copyDrawn(*child, to.engine().createObject({}, &to));
    }
}

}  // namespace

void PanelTransition::onCreate() {
    rest_ = object().localPosition;
    if (kind == Kind::Screen) return;
    group_ = &groupOf(object());
    restAlpha_ = group_->alpha();
}

void PanelTransition::onEnable() {
    age_ = kind == Kind::Popup ? 0 : kInSeconds;
    show(0);
}

void PanelTransition::update() {
    if (!comingIn()) return;
    age_ += engine().time().unscaledDeltaTime;
    show(std::min(age_ / kInSeconds, 1.0f));
}

void PanelTransition::show(float t) {
    if (kind == Kind::Screen) return;
    const float eased = easeOut(t);
    object().localPosition = rest_ + platform::Vec3{0, -kRise * (1 - eased), 0};
    group_->setAlpha(restAlpha_ * eased);
}

void PanelTransition::onDisable() {
    SceneObject& panel = object();
    SceneObject* below = panel.parent();
    // Gone with its whole layer or scene: no copy.
    if (panel.isBeingDestroyed() || !below || !below->activeInHierarchy()) return;
    leaveACopy();
    if (kind == Kind::Popup) show(1);  // shown again, it starts from its rest
}

void PanelTransition::leaveACopy() {
    SceneObject& copy = engine().createObject("Leaving " + object().name, object().parent());
    copyDrawn(object(), copy);
    groupOf(copy);
    auto& leaving = copy.addComponent<LeavingPanel>();
    if (kind == Kind::Popup) {
        leaving.travel = {0, -kSink, 0};
        return;
    }
    leaving.travel = {-platform::ui::kCanvasWidth, 0, 0};
    leaving.fades = false;
    leaving.seconds = kSlideSeconds;
}

void LeavingPanel::onCreate() {
    start_ = object().localPosition;
    if (const auto* group = object().getComponent<Drawable>()) startAlpha_ = group->alpha();
}

void LeavingPanel::update() {
    age_ += engine().time().unscaledDeltaTime;
    const float t = seconds > 0 ? std::min(age_ / seconds, 1.0f) : 1.0f;
    object().localPosition = start_ + travel * (t * t);  // speeding up as it goes
    if (auto* group = object().getComponent<Drawable>(); group && fades) group->setAlpha(startAlpha_ * (1 - t));
    if (t >= 1) engine().destroy(object());
}

}  // namespace tamborly
