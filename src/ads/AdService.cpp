// AdService.cpp - the installed service.
#include "ads/AdService.hpp"

namespace tamborly {

namespace {
AdService* installed = nullptr;
}  // namespace

AdService* AdService::Instance() { return installed; }

void AdService::install(AdService* service) { installed = service; }

}  // namespace tamborly
