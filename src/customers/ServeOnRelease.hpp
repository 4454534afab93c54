// ServeOnRelease.hpp - on the root of a servable item (burger, hot dog, fries, cup): let go
// anywhere over a waiting customer or the order bubble, the item is served to the order place
// of its kind, so a drink dropped on the customer's face is not ignored. The order places
// still serve on contact as well. Leans on the level driver for the customers at the counter.
#pragma once

#include "platform/component.hpp"

namespace tamborly {

class ServeOnRelease : public platform::Component {
public:
    void onPress(bool pressed) override;
};

}  // namespace tamborly
