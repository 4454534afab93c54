// KitchenSpeedMark.hpp - the HUD's word for a level running at the Relaxed kitchen speed: its
// label reads "RELAXED" while the level runs slower, and nothing at the normal speed. Looked at
// every frame, so a speed changed in the options shows as soon as the level goes on.
#pragma once

#include "platform/component.hpp"
#include "platform/ref.hpp"
#include "platform/ui/label.hpp"

namespace tamborly {

class KitchenSpeedMark : public platform::Component {
public:
    platform::Ref<platform::ui::Label> word;

protected:
    void onStart() override { show(); }
    void update() override { show(); }

private:
    void show();
};

}  // namespace tamborly
