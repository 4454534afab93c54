// ServeOnRelease.hpp - on the root of a servable item (burger, hot dog, fries, cup): let go
// anywhere over a waiting customer or the order bubble, the item is served to the order place
// of its kind, so a drink dropped on the customer's face is not ignored. What the player aims
// with is the finger as much as the item: a cup is lifted above the finger when picked up, so
// a drop counts where the item is or, failing that, where the finger let go. The order places
// still serve on contact as well. Leans on the level driver for the customers at the counter.
#pragma once

#include "platform/component.hpp"
#include "platform/math.hpp"
#include "platform/ui/pointer_follower.hpp"

#include <optional>

namespace tamborly {

class ServeOnRelease : public platform::Component, public platform::ui::PointerFollower {
public:
    void onPress(bool pressed) override;
    void followPointer(platform::Vec3 worldPoint, platform::Vec3 worldDelta) override;

private:
    bool serveAt(platform::SceneObject& item, platform::Vec3 world);

    std::optional<platform::Vec3> finger_;  // world point where the finger is while it holds the item
};

}  // namespace tamborly
