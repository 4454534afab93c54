// KitchenSpeedOffer.hpp - the results' offer of the Relaxed kitchen speed. After a second loss
// of the same level in a row (GameManager::lossesInARow) at the Normal speed, a popup over the
// results asks, once (a stored flag), whether the kitchen should run slower.
// YES stores Relaxed, which the next level start takes (a restart too); NO keeps Normal. It is
// not asked again either way: the options keep the choice.
#pragma once

#include "platform/component.hpp"
#include "platform/ref.hpp"

namespace tamborly {

class KitchenSpeedOffer : public platform::Component {
public:
    static constexpr int kLossesBeforeOffer = 2;

    platform::Ref<platform::SceneObject> popup;  // inactive until offered; covers the results

    void onYesButton(platform::SceneObject& obj);
    void onNoButton(platform::SceneObject& obj);

    TAMBORLY_METHODS(platform::bindMethod<&KitchenSpeedOffer::onYesButton>("onYesButton"),
                     platform::bindMethod<&KitchenSpeedOffer::onNoButton>("onNoButton"))

protected:
    void onStart() override;  // the offer, when it is due

private:
    bool due() const;
    void answer(platform::SceneObject& obj);
};

}  // namespace tamborly
