/* A C-style header is checked as every other kind is. */
#pragma once

#include "high/below_nothing.hpp"
