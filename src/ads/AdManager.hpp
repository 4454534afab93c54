// AdManager.hpp - one entry point per kind of advert, for the scene's buttons to bind, and
// the reward of a rewarded video asked for through it (the same as the store's). Keeps no
// state about adverts: each call goes straight to the ad service.
#pragma once

#include "platform/component.hpp"

#include <string>

namespace tamborly {

class AdManager : public platform::Component {
public:
    void Show_Banner();       // at the top, smart type
    void Hide_Banner();
    void Interstial_Show();   // no callback
    void Rewarded_Show();     // CompleteMethod is told how it went
    void CompleteMethod(bool completed, const std::string& advertiser);

    TAMBORLY_METHODS(platform::bindMethod<&AdManager::Show_Banner>("Show_Banner"),
                     platform::bindMethod<&AdManager::Hide_Banner>("Hide_Banner"),
                     platform::bindMethod<&AdManager::Interstial_Show>("Interstial_Show"),
                     platform::bindMethod<&AdManager::Rewarded_Show>("Rewarded_Show"))
};

}  // namespace tamborly
