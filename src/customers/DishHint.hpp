// DishHint.hpp - a one-line hint the first time each dish beyond the first level's is ordered
// ("New: fries! ..."), on a plate over the menu board for kShowSeconds of game time. Several
// new dishes in one order show one after another. Each is stored (keys::DishHintShown) as it is
// shown, so it shows once in a player's game. The level driver tells it every dish it orders
// ("OnDishOrdered", sent upward from the driver's object, which carries this too).
#pragma once

#include "platform/component.hpp"
#include "platform/ref.hpp"
#include "platform/ui/label.hpp"

#include <deque>
#include <string>
#include <string_view>
#include <vector>

namespace tamborly {

class DishHint : public platform::Component {
public:
    struct Line {
        std::string kind;  // the order kind, "Fries"
        std::string text;
    };
    static constexpr float kShowSeconds = 6;  // game time

    std::vector<Line> lines;  // the dishes that have a hint
    platform::Ref<platform::SceneObject> plate;  // shown while a hint is
    platform::Ref<platform::ui::Label> words;

    void OnDishOrdered(std::string_view kind);
    void hideHint();

    TAMBORLY_METHODS(platform::bindMethod<&DishHint::OnDishOrdered>("OnDishOrdered"),
                     platform::bindMethod<&DishHint::hideHint>("hideHint"))

protected:
    void onStart() override;  // nothing shown before a dish is ordered

private:
    const Line* lineFor(std::string_view kind) const;
    void showNext();

    std::deque<const Line*> waiting_;
    const Line* shown_ = nullptr;
};

}  // namespace tamborly
