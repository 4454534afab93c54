// KitchenItem.hpp - what every counter item shares. An item is a root (the instance a station
// made) with a child 0, the item proper; both carry a box volume, a drag behaviour, a
// spring-back and a widget. The root is what the finger holds; its touches are passed on to
// child 0 by the scene. Also the discard rule: an item resting in the dustbin is thrown away.
#pragma once

#include "platform/engine.hpp"
#include "platform/trigger_world.hpp"

namespace tamborly {

class TableItems;

namespace kitchen {

inline constexpr int kHeldDepth = 20;

// The volume, drag behaviour and (when asked) spring-back of one object, on or off.
void setTouchable(platform::SceneObject& object, bool on, bool springBack = false);
// Whether the object's box volume is on: an item spent on its first use has it off.
bool isLive(const platform::SceneObject& object);
// The drawing depth of the object's widget.
int depthOf(const platform::SceneObject& object);
void setDepth(platform::SceneObject& object, int depth);
// Moves the object by `up` world units upwards (the UI root's units, not canvas pixels).
void liftInWorld(platform::SceneObject& object, float up);

// The item root of a child-0 object (itself when it has no parent).
platform::SceneObject& rootOf(platform::SceneObject& child0);

// Throwing an item away: `root` is the item root, `placeNumber` its place on the station that
// `release` frees.
struct Discard {
    void (TableItems::*release)(int);
    int placeNumber;
};

// True when `other` is the dustbin and the item may go in it.
bool isDustBin(const platform::BoxVolume& other);

// Spends the item at once (both levels lose volume, drag and spring-back, so neither level
// nor any later contact throws it away again), frees its place, plays the penalty popup,
// broadcasts "DeductMinus5", plays the dustbin sound, closes the lid on the bin's next frame
// and destroys the root with everything under it.
void throwIntoDustBin(platform::SceneObject& root, platform::SceneObject& dustbin, const Discard& discard);

// Frees a place through the counter, if the kitchen has one.
void freePlace(platform::Engine& engine, void (TableItems::*release)(int), int placeNumber);

}  // namespace kitchen
}  // namespace tamborly
