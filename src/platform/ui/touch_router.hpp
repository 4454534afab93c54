// touch_router.hpp - turns pointer events into presses, drags and clicks. A press goes to the
// topmost touchable object drawn under the finger: the one with the highest drawing depth
// among those whose box volume is enabled and contains the point (the latest enabled wins a
// tie). Where no such object lies under the finger, or only a shield does, the press goes to
// the object whose padded touch area (touch_area.hpp) holds the point, drawn no lower than
// that shield: where padded areas meet, the one whose centre is nearer the finger. A finger
// beside the canvas (the side bars of a wide screen) touches nothing.
// The object's components get onPress(true); while held, its pointer followers (drag,
// slider) follow the finger; on release they get onPress(false), then onClick when the finger
// is still over the same object. Each finger is tracked on its own. A press inside a scroll
// view whose finger moves further than the view's tap slop becomes the view's drag: the
// pressed object hears its release and no click. A wheel turn scrolls the view under it.
#pragma once

#include "platform/input.hpp"
#include "platform/math.hpp"
#include "platform/ref.hpp"
#include "platform/scene_object.hpp"

#include <vector>

namespace platform::ui {

class TouchRouter : public InputRouter {
public:
    void route(Engine& engine, const PointerEvent& event) override;

    // The object a press at this canvas point would go to, or nullptr.
    static SceneObject* topmostAt(Engine& engine, float canvasX, float canvasY);

    // From a press handler of `from`: the finger pressing it now holds `to` (an object the
    // handler made), which hears the press once its creation steps have run and follows the
    // finger from then on; `from` hears no release. False when nothing presses `from`.
    static bool handOver(Engine& engine, const SceneObject& from, SceneObject& to);

private:
    struct Press {
        int pointerId;
        Ref<SceneObject> object;
        Vec3 lastWorld;
        Vec3 startWorld;
    };

    void press(Engine& engine, const PointerEvent& event);
    void move(Engine& engine, const PointerEvent& event);
    void release(Engine& engine, const PointerEvent& event);
    void hover(Engine& engine, const PointerEvent& event);
    void wheel(Engine& engine, const PointerEvent& event);
    void scrollInstead(Press& held, Vec3 world);
    Press* find(int pointerId);

    std::vector<Press> presses_;
    Ref<SceneObject> hovered_;
};

}  // namespace platform::ui
