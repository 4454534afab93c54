// Goal.hpp - the level's goal popup: shows the coin goal as the level starts, and two seconds
// later plays its "GoalAnimation" (whose end, in the scene data, removes the popup).
#pragma once

#include "platform/component.hpp"
#include "platform/ref.hpp"
#include "platform/ui/label.hpp"

namespace tamborly {

class Goal : public platform::Component {
public:
    platform::Ref<platform::ui::Label> goalLabel;

    void startAnimation();
    void destroyObject();

    TAMBORLY_METHODS(platform::bindMethod<&Goal::startAnimation>("startAnimation"),
                     platform::bindMethod<&Goal::destroyObject>("destroyObject"))

protected:
    void onStart() override;  // after the level start has worked out the goal
};

}  // namespace tamborly
