// DustBin.cpp - swapping the lid's picture.
#include "kitchen/DustBin.hpp"

#include "platform/scene_object.hpp"
#include "platform/trigger_world.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/widget.hpp"

namespace tamborly {

namespace {

// A popup's touch blocker spans the whole canvas. It is switched off, never moved away, when
// the popup closes, so it would leave no "leave" behind to close the lid.
bool isFullScreenBlocker(const platform::BoxVolume& volume) {
    return volume.size.x >= platform::ui::kCanvasWidth && volume.size.y >= platform::ui::kCanvasHeight;
}

}  // namespace

void DustBin::onCreate() { isdestroyed = false; }

void DustBin::show(const std::string& picture) {
    if (auto* widget = object().getComponent<platform::ui::Widget>()) widget->pictureName = picture;
}

void DustBin::onTriggerEnter(platform::BoxVolume& other) {
    if (!isFullScreenBlocker(other)) show(dustBinOpenSprite);
}

// The bin keeps no count: the first thing to leave closes it.
void DustBin::onTriggerLeave(platform::BoxVolume& /*other*/) { show(dustBinClosedSprite); }

void DustBin::update() {
    if (!isdestroyed) return;
    show(dustBinClosedSprite);
    isdestroyed = false;
}

void DustBin::resetDustBin() { show(dustBinClosedSprite); }

}  // namespace tamborly
