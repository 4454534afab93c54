// An include in angle brackets reaches the floor above just the same.
#pragma once

#include <high/below_nothing.hpp>
