// CounterItem.hpp - the press pattern and the discard rule of the servable items (buns, hot
// dogs, fries, cups) on either level of an item: held, the item draws at depth 20 (roots of
// fries and cups first rise 0.2 world units); released, it goes back to its resting depth;
// resting in the dustbin while not held, it is thrown away (KitchenItem.hpp).
#pragma once

#include "platform/component.hpp"

namespace tamborly {

class TableItems;

class CounterItem : public platform::Component {
public:
    void onTriggerStay(platform::BoxVolume& other) override;

protected:
    struct Rules {
        void (TableItems::*release)(int);  // frees the item's place
        bool isRoot;                        // the item root itself, else its child 0
        float liftOnPress = 0;              // world units
        int fixedReleaseDepth = -1;         // -1: the depth recorded at creation
    };
    // The class's own fields, bound once: its press flag (its own or one for the class), its
    // place number and, when it restores a recorded depth, where that depth is kept.
    struct Fields {
        bool* pressFlag;
        int* placeNumber;
        int* initialDepth = nullptr;
    };
    CounterItem(Rules rules, Fields fields) : rules_(rules), fields_(fields) {}

    void onCreate() override;
    void pressItem();
    void releaseItem();

private:
    Rules rules_;
    Fields fields_;
};

}  // namespace tamborly
