// UnDoneHotDogMeatParent.cpp - the variant differs only in the two rules its header names.
#include "kitchen/UnDoneHotDogMeatParent.hpp"
