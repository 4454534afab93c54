// DustBin.cpp - swapping the lid's picture.
#include "kitchen/DustBin.hpp"

#include "platform/scene_object.hpp"
#include "platform/trigger_world.hpp"
#include "platform/ui/widget.hpp"

namespace tamborly {

void DustBin::onCreate() { isdestroyed = false; }

void DustBin::show(const std::string& picture) {
    if (auto* widget = object().getComponent<platform::ui::Widget>()) widget->pictureName = picture;
}

void DustBin::onTriggerEnter(platform::BoxVolume& other) {
    if (other.object().name != "blackbg") show(dustBinOpenSprite);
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
