// trigger_world.cpp - box volumes and the contacts between them.
#include "platform/trigger_world.hpp"

#include "platform/engine.hpp"

#include <algorithm>

namespace platform {

Box2 BoxVolume::worldBox() const {
    const Affine toWorld = object().worldTransform();  // one walk up the parents, four corners
    const Vec3 half = size * 0.5f;
    Box2 box{1e30f, 1e30f, -1e30f, -1e30f};
    for (const float sx : {-1.0f, 1.0f}) {
        for (const float sy : {-1.0f, 1.0f}) {
            const Vec3 corner = toWorld.apply({center.x + sx * half.x, center.y + sy * half.y, center.z});
            box.minX = std::min(box.minX, corner.x);
            box.minY = std::min(box.minY, corner.y);
            box.maxX = std::max(box.maxX, corner.x);
            box.maxY = std::max(box.maxY, corner.y);
        }
    }
    return box;
}

bool BoxVolume::containsWorld(Vec3 world) const { return worldBox().contains(world.x, world.y); }

void BoxVolume::onEnable() { engine().triggers().add(*this); }

void BoxVolume::onDisable() { engine().triggers().remove(*this); }

void TriggerWorld::add(BoxVolume& volume) {
    entries_.push_back({&volume, nextId_++});
    volumes_.push_back(&volume);
}

void TriggerWorld::remove(BoxVolume& volume) {
    auto entry = std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.volume == &volume; });
    if (entry == entries_.end()) return;
    const std::uint32_t id = entry->id;
    // Leave a hole while contacts are being reported; step() compacts.
    entry->volume = nullptr;
    std::erase(volumes_, &volume);
    // While contacts are being reported the list is being walked: step() drops them after.
    if (!reporting_) std::erase_if(contacts_, [&](const Pair& p) { return p.first == id || p.second == id; });
}

BoxVolume* TriggerWorld::volumeOf(std::uint32_t id) const {
    auto entry = std::lower_bound(entries_.begin(), entries_.end(), id, [](const Entry& e, std::uint32_t v) { return e.id < v; });
    return entry != entries_.end() && entry->id == id ? entry->volume : nullptr;
}

void TriggerWorld::report(const Pair& pair, void (Component::*contact)(BoxVolume&)) {
    // Both sides hear of it; a callback may disable either volume, which ends the contact.
    for (int side = 0; side < 2; ++side) {
        BoxVolume* self = volumeOf(side == 0 ? pair.first : pair.second);
        BoxVolume* other = volumeOf(side == 0 ? pair.second : pair.first);
        if (!self || !other) return;
        auto& components = self->object().components();
        for (std::size_t k = 0; k < components.size(); ++k) {
            Component& c = *components[k];
            if (!c.isActiveAndEnabled()) continue;
            (c.*contact)(*other);
            if (!volumeOf(pair.first) || !volumeOf(pair.second)) return;
        }
    }
}

void TriggerWorld::step() {
    std::erase_if(entries_, [](const Entry& e) { return e.volume == nullptr; });

    boxes_.resize(entries_.size());
    {
        const SceneObject::StillPass still;  // nothing moves while the boxes are measured
        for (std::size_t i = 0; i < entries_.size(); ++i) boxes_[i] = entries_[i].volume->worldBox();
    }

    next_.clear();
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        for (std::size_t j = i + 1; j < entries_.size(); ++j) {
            if (!boxes_[i].overlaps(boxes_[j])) continue;
            const SceneObject& a = entries_[i].volume->object();
            const SceneObject& b = entries_[j].volume->object();
            if (&a == &b || a.isDescendantOf(b) || b.isDescendantOf(a)) continue;
            next_.push_back({entries_[i].id, entries_[j].id});
        }
    }

    // Both lists are sorted (ids ascend with i and j): one merge gives enter, stay and leave.
    std::vector<Pair> previous;
    previous.swap(contacts_);
    contacts_.swap(next_);
    next_.swap(previous);  // `next_` now holds the last step's pairs; reused as scratch below
    std::size_t p = 0, n = 0;
    reporting_ = true;
    while (p < next_.size() || n < contacts_.size()) {
        if (n == contacts_.size() || (p < next_.size() && next_[p] < contacts_[n])) {
            report(next_[p++], &Component::onTriggerLeave);
        } else if (p == next_.size() || contacts_[n] < next_[p]) {
            report(contacts_[n++], &Component::onTriggerEnter);
        } else {
            report(contacts_[n++], &Component::onTriggerStay);
            ++p;
        }
    }
    reporting_ = false;
    std::erase_if(contacts_, [&](const Pair& pair) { return !volumeOf(pair.first) || !volumeOf(pair.second); });
}

}  // namespace platform
