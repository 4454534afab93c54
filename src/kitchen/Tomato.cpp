// Tomato.cpp - the tomato tool is the shared topping tool under its own names.
#include "kitchen/Tomato.hpp"
