// A file on the lower floor that includes the floor above it: the fault the check reports.
#pragma once

#include "high/below_nothing.hpp"
#include "low/own_floor.hpp"
