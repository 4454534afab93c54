// Salad.cpp - the salad tool is the shared topping tool under its own names.
#include "kitchen/Salad.hpp"
