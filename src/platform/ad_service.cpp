// ad_service.cpp - the installed service.
#include "platform/ad_service.hpp"

namespace platform {

namespace {
AdService* installed = nullptr;  // reset by AdService::install(
}  // namespace

AdService* AdService::Instance() { return installed; }

void AdService::install(AdService* service) { installed = service; }

}  // namespace platform
