// OpenLevelAtStart.hpp - opens one level as the game starts (the --level flag): the stack is
// built as if the player had tapped play on the main menu and the level on the grid.
#pragma once

#include "platform/component.hpp"

namespace tamborly {

class OpenLevelAtStart : public platform::Component {
public:
    int level = 1;

protected:
    void onStart() override;  // after the navigation's own start: the main menu is shown
};

}  // namespace tamborly
