// A relative path that climbs out of its floor into the one above.
#pragma once

#include "../../high/below_nothing.hpp"
