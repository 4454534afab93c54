// A folder given no floor: the check asks for its place.
#pragma once
