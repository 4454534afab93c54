// The upper floor may include the lower one.
#pragma once

#include "low/own_floor.hpp"
