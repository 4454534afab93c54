// KitchenAnnouncement.hpp - "A new kitchen!": once the win of a kitchen's level has opened it,
// the results show it once, with a look at it, over their figures; OK closes the word. A
// kitchen is announced only once, whatever is won later (a stored key per kitchen).
#pragma once

#include "platform/component.hpp"
#include "platform/method_table.hpp"
#include "platform/ref.hpp"
#include "platform/ui/label.hpp"
#include "platform/ui/widget.hpp"
#include "state/Kitchens.hpp"

#include <vector>

namespace tamborly {

class KitchenAnnouncement : public platform::Component {
public:
    std::vector<kitchens::Kitchen> kitchens;
    platform::Ref<platform::SceneObject> popup;  // inactive until there is news
    platform::Ref<platform::ui::Widget> picture;  // the dining room
    platform::Ref<platform::ui::Widget> counter;  // and the counter's front over it
    platform::Ref<platform::ui::Label> name;

    // After the results' start-up, which opened the next level.
    void onStart() override;
    void onClickOk(platform::SceneObject& obj);

    TAMBORLY_METHODS(platform::bindMethod<&KitchenAnnouncement::onClickOk>("onClickOk"))
};

}  // namespace tamborly
