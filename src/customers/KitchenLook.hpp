// KitchenLook.hpp - dresses a level's kitchen as the one in use: the dining room behind the
// counter, the counter's front, the music, and the kitchen's own customers joining the pool.
// Only pictures, music and who walks in change: the stations, their places and every rule
// stay as they are. Set at the gameplay panel's creation, before the first customer is due,
// and again whenever "ShowKitchen" is broadcast (a kitchen chosen over the running level).
#pragma once

#include "platform/component.hpp"
#include "platform/method_table.hpp"
#include "platform/ref.hpp"
#include "platform/ui/widget.hpp"
#include "state/Kitchens.hpp"

#include <vector>

namespace tamborly {

class CustomerHandler;

class KitchenLook : public platform::Component {
public:
    std::vector<kitchens::Kitchen> kitchens;  // by number, the first being kitchen 0
    platform::Ref<platform::ui::Widget> background;
    platform::Ref<platform::ui::Widget> counter;
    platform::Ref<CustomerHandler> customers;

    void onCreate() override;
    void update() override;  // the music of a kitchen still on its way, once it has come
    void ShowKitchen();
    int shownKitchen() const { return shown_; }

    TAMBORLY_METHODS(platform::bindMethod<&KitchenLook::ShowKitchen>("ShowKitchen"))

private:
    void dress(const kitchens::Kitchen& kitchen);
    void joinPool(const kitchens::Kitchen& kitchen);

    int shown_ = -1;
    platform::audio::AudioClip comingTune_;  // asked for, not here yet: the music goes on meanwhile
};

}  // namespace tamborly
