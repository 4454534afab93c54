// KitchenItem.cpp - touchability, depth and the discard rule shared by every item.
#include "kitchen/KitchenItem.hpp"

#include "state/GameManager.hpp"

#include "audio/SoundManager.hpp"
#include "kitchen/DustBin.hpp"
#include "kitchen/TableItems.hpp"
#include "kitchen/ToolController.hpp"
#include "state/GameManager.hpp"
#include "platform/ui/drag_object.hpp"
#include "platform/ui/tween.hpp"
#include "platform/ui/widget.hpp"
#include "kitchen/Messages.hpp"

namespace tamborly::kitchen {

using platform::SceneObject;

// Each part is looked up on its own and skipped if the object lacks it. With springBack false the
// ToolController keeps its current state, whatever `on` says.
void setTouchable(SceneObject& object, bool on, bool springBack) {
    if (auto* volume = object.getComponent<platform::BoxVolume>()) volume->setEnabled(on);
    if (auto* drag = object.getComponent<platform::ui::DragObject>()) drag->setEnabled(on);
    if (!springBack) return;
    if (auto* spring = object.getComponent<ToolController>()) spring->setEnabled(on);
}

// An object without a volume counts as spent too.
bool isLive(const SceneObject& object) {
    const auto* volume = object.getComponent<platform::BoxVolume>();
    return volume && volume->isActiveAndEnabled();
}

// Without a widget the answer is 0, which a caller can't tell from a real depth of 0.
int depthOf(const SceneObject& object) {
    const auto* widget = object.getComponent<platform::ui::Widget>();
    return widget ? widget->depth : 0;
}

void setDepth(SceneObject& object, int depth) {
    if (auto* widget = object.getComponent<platform::ui::Widget>()) widget->depth = depth;
}

// The lift is relative, so calls add up: two lifts of 0.2 raise the object 0.4.
void liftInWorld(SceneObject& object, float up) {
    platform::Vec3 at = object.worldPosition();
    at.y += up;
    object.setWorldPosition(at);
}

// Climbs one level only, so pass child 0: a root that has a parent would yield that parent.
SceneObject& rootOf(SceneObject& child0) { return child0.parent() ? *child0.parent() : child0; }

bool isDustBin(const platform::BoxVolume& other) { return other.object().tag == "dustbin"; }

// The member pointer picks the station: a fries portion at place 2 ends in resetFriesValue(2).
void freePlace(platform::Engine& engine, void (TableItems::*release)(int), int placeNumber) {
    if (TableItems* table = TableItems::find(engine)) (table->*release)(placeNumber);
}

namespace {

// The popup over the bin starts its rise again from the bottom, also when still rising.
void showPenalty(SceneObject& dustbin) {
    SceneObject* popup = dustbin.child(0);
    auto* rise = popup ? popup->getComponent<platform::ui::PositionTween>() : nullptr;
    if (!rise) {
        platform::log::errorOnce("DustBin.popup", "the dustbin has no penalty popup with a position tween as its child 0; none is shown");
        return;
    }
    // Shown afresh, also while still rising from an earlier discard: whatever its last showing
    // scheduled (its hiding) starts over too.
    popup->setActive(false);
    for (const auto& part : popup->components()) part->cancelInvoke();
    // Rewound while hidden, so the popup reappears at the bottom and not where the last rise had
    // got to.
    rise->resetToBeginning();
    popup->setActive(true);
    rise->playForward();
}

}  // namespace

// Pass the item root, not child 0, since both levels are switched off and destroyed from here.
void throwIntoDustBin(SceneObject& root, SceneObject& dustbin, const Discard& discard) {
    platform::Engine& engine = root.engine();
    setTouchable(root, false, true);
    if (SceneObject* item = root.child(0)) setTouchable(*item, false, true);
    freePlace(engine, discard.release, discard.placeNumber);
    showPenalty(dustbin);
    if (GameManager* manager = GameManager::Instance()) ++manager->itemsBinned;  // the results name what cost most
    engine.broadcast(messages::kitchen::DeductMinus5);
    if (SoundManager* sound = SoundManager::Instance()) sound->PlayDustbinSound();
    // One flag serves all discards: DustBin::update() shuts the lid and clears it, so several
    // before that update close it once.
    DustBin::isdestroyed = true;
    // Destroyed last, as the steps above still use the root and its child.
    engine.destroy(root);
}

}  // namespace tamborly::kitchen
