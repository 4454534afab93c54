// TomatoTable.cpp - making tomato tools.
#include "kitchen/TomatoTable.hpp"

#include "platform/scene_object.hpp"
#include "platform/ui/template_child.hpp"
#include "platform/ui/touch_router.hpp"

namespace tamborly {

void TomatoTable::onPressed() {
    if (!tomatoObject || !tomatoPosition) {
        platform::log::errorOnce("TomatoTable.scene", "the tomato dispenser lacks its template or marker; it makes no tomato");
        return;
    }
    platform::SceneObject& tool = platform::ui::addChild(object(), *tomatoObject);
    tool.localPosition = object().toLocal(tomatoPosition->worldPosition());  // on the marker
    platform::ui::TouchRouter::handOver(engine(), object(), tool);  // in the finger at once, dragged as it moves
}

}  // namespace tamborly
