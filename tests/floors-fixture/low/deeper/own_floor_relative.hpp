// A relative include that stays on its own floor, and one of a file beside it.
#pragma once

#include "../own_floor.hpp"
#include "climbs_out.hpp"
