// OrderListITem.hpp - one place of a customer's order. An item dragged into it whose tag is the
// order's kind is served: the item is spent at once (so it serves no second order), its counter
// place is freed, it leaves the scene, the place hides and the customer hears "OrderCompleted".
// Once the level has ended the orders are closed: nothing more is served.
// Leans on the kitchen's item classes for the place numbers and on the counter ("TableItems").
#pragma once

#include "platform/component.hpp"
#include "platform/ref.hpp"

namespace tamborly {

class OrderListITem : public platform::Component {
public:
    platform::Ref<platform::SceneObject> cutomer;     // the customer's root
    platform::Ref<platform::SceneObject> serveBurst;  // sparkles thrown where an item is served
    bool isLadyCustomer = false;

    // Serves `item` when it is live and of this place's kind while the place waits; true then.
    bool offer(platform::SceneObject& item);

    void onTriggerEnter(platform::BoxVolume& other) override;

protected:
    void onStart() override;

private:
    static bool levelEnded();
    void serve(platform::SceneObject& item);
    void celebrate();
    int voiceNumber() const;
};

}  // namespace tamborly
