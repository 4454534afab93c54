// KitchensPanel.hpp - the KITCHENS popup: a card per kitchen with its picture and name, and
// what can be done with it: BUY (its price beside it) once its level is won, USE when owned,
// IN USE on the one played in, the level that opens it while locked. A tap that cannot be
// answered with a purchase or a choice (too few coins, still locked) shakes the card. Opened
// from the main menu and over a running level (from the upgrades); a choice made over a level
// shows there at once. Everything shown is read from the stored keys.
#pragma once

#include "navigation/BasePanel.hpp"
#include "platform/method_table.hpp"
#include "platform/ref.hpp"
#include "platform/ui/label.hpp"
#include "state/Kitchens.hpp"

#include <string>
#include <vector>

namespace tamborly {

class KitchensPanel : public BasePanel {
public:
    using ObjectRef = platform::Ref<platform::SceneObject>;
    using LabelRef = platform::Ref<platform::ui::Label>;

    // One kitchen's card; its action button's tag is the kitchen's number.
    struct Card {
        ObjectRef card;        // shakes when a tap cannot be answered
        ObjectRef action;      // the button
        LabelRef actionLabel;  // BUY, USE, IN USE or LEVEL N
        ObjectRef price;       // coin and price, while for sale
        LabelRef priceLabel;
        ObjectRef owned;       // "OWNED" or the in-use mark
        LabelRef ownedLabel;
        ObjectRef lock;        // over the picture while locked
    };

    std::vector<kitchens::Kitchen> kitchens;
    std::vector<Card> cards;
    LabelRef totalEarnedLabel;
    std::string buyLook, useLook, unavailableLook;  // the action button's pictures

    void onCreate() override;
    void onClickKitchen(platform::SceneObject& obj);
    void onClickCloseButton(platform::SceneObject& obj);

    TAMBORLY_METHODS(platform::bindMethod<&BasePanel::BackBtnPressed>("BackBtnPressed"),
                     platform::bindMethod<&KitchensPanel::onClickKitchen>("onClickKitchen"),
                     platform::bindMethod<&KitchensPanel::onClickCloseButton>("onClickCloseButton"))

private:
    void show();
    void showCard(int kitchen, const std::vector<kitchens::Offer>& offers, int coins);
    void refuse(int kitchen);
};

// A button's way to the KITCHENS popup (main menu, upgrades).
class KitchensButton : public platform::Component {
public:
    void OpenKitchens(platform::SceneObject& obj);
    TAMBORLY_METHODS(platform::bindMethod<&KitchensButton::OpenKitchens>("OpenKitchens"))
};

}  // namespace tamborly
