// DestroyAfterTime.cpp - show, then hide.
#include "visual/DestroyAfterTime.hpp"

#include "platform/scene_object.hpp"

namespace tamborly {

void DestroyAfterTime::onEnable() { invoke("disableObject", 0.5f); }

void DestroyAfterTime::disableObject() { object().setActive(false); }

}  // namespace tamborly
