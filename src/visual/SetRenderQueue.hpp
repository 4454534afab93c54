// SetRenderQueue.hpp - gives the object's renderer (a widget's, a label's or a particle
// effect's) a material of its own whose render queue the scene chooses, so an effect draws
// before or after the widgets. The queue is applied every frame.
#pragma once

#include "platform/component.hpp"
#include "platform/ref.hpp"
#include "platform/ui/drawable.hpp"

#include <memory>

namespace tamborly {

class SetRenderQueue : public platform::Component {
public:
    int renderQueue = platform::ui::kWidgetQueue;
    std::unique_ptr<platform::ui::Material> mMat;  // its own copy, once a renderer is found
    platform::Ref<platform::ui::Drawable> ren;

protected:
    void onCreate() override;
    void update() override;
    void onDestroy() override;
};

}  // namespace tamborly
