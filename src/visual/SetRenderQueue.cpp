// SetRenderQueue.cpp - one material copy, re-queued every frame, released at destruction.
#include "visual/SetRenderQueue.hpp"

#include "platform/scene_object.hpp"
#include "platform/ui/particle_emitter.hpp"

namespace tamborly {

using platform::ui::Drawable;
using platform::ui::ParticleEmitter;

void SetRenderQueue::onCreate() {
    // The object's own renderer first; a particle effect's when it has nothing else.
    for (Drawable* drawable : object().getComponents<Drawable>()) {
        if (!dynamic_cast<ParticleEmitter*>(drawable)) {
            ren = drawable;
            return;
        }
    }
    ren = object().getComponent<ParticleEmitter>();
}

void SetRenderQueue::update() {
    Drawable* renderer = ren.get();
    if (!renderer) return;
    if (!mMat) {
        mMat = std::make_unique<platform::ui::Material>(renderer->material());
        renderer->setMaterial(mMat.get());
    }
    mMat->renderQueue = renderQueue;
}

void SetRenderQueue::onDestroy() {
    if (!mMat) return;
    if (Drawable* renderer = ren.get(); renderer && &renderer->material() == mMat.get()) renderer->setMaterial(nullptr);
    mMat.reset();
}

}  // namespace tamborly
