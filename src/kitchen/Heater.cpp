// Heater.cpp - a warmer place starts free.
#include "kitchen/Heater.hpp"

namespace tamborly {

void Heater::onCreate() { TypeOfHeater = heaterMode::notFill; }

}  // namespace tamborly
