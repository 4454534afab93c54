// trigger_world.hpp - box trigger volumes and their contacts. Each physics step the world
// compares the overlapping pairs with the last step's and reports enter, stay and leave to
// the components of both objects. A volume that is disabled or destroyed drops its contacts
// silently: no leave. An object never touches its own ancestors or descendants (an item and
// its parts are one body). Budget: a steady step allocates nothing; pairs are O(n^2) tests,
// fine for the kitchen's hundred volumes.
#pragma once

#include "platform/component.hpp"
#include "platform/math.hpp"

#include <cstdint>
#include <utility>
#include <vector>

namespace platform {

struct Box2 {
    float minX = 0, minY = 0, maxX = 0, maxY = 0;
    bool overlaps(const Box2& o) const { return minX < o.maxX && o.minX < maxX && minY < o.maxY && o.minY < maxY; }
    bool contains(float x, float y) const { return x >= minX && x <= maxX && y >= minY && y <= maxY; }
};

// A box in the object's local space (canvas pixels under the UI root). Also the object's
// touch area: while the volume is enabled, the object can be touched (see ui/touch_area.hpp).
class BoxVolume : public Component {
public:
    Vec3 center;
    Vec3 size{100, 100, 0};
    // A shield takes the touches that land on it so that nothing under it gets them (a popup's
    // dark layer), but is no target of its own: the padded touch area of anything drawn above
    // it still reaches its object.
    bool shield = false;

    Box2 worldBox() const;  // the axis-aligned bounds of the box in world space
    bool containsWorld(Vec3 world) const;

protected:
    void onEnable() override;
    void onDisable() override;
};

class TriggerWorld {
public:
    void add(BoxVolume& volume);
    void remove(BoxVolume& volume);  // drops its contacts without reporting a leave
    void step();                     // one physics step's contacts
    const std::vector<BoxVolume*>& volumes() const { return volumes_; }
    std::size_t contactCount() const { return contacts_.size(); }

private:
    struct Entry {
        BoxVolume* volume;
        std::uint32_t id;
    };
    using Pair = std::pair<std::uint32_t, std::uint32_t>;  // ids, first < second

    BoxVolume* volumeOf(std::uint32_t id) const;
    void report(const Pair& pair, void (Component::*contact)(BoxVolume&));

    std::vector<Entry> entries_;        // in id order
    std::vector<BoxVolume*> volumes_;   // the same volumes, for touch lookups
    std::vector<Box2> boxes_;
    std::vector<Pair> contacts_;
    std::vector<Pair> next_;
    std::uint32_t nextId_ = 1;
    bool reporting_ = false;  // step() is walking contacts_
};

}  // namespace platform
