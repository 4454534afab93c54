// A text shown in code that no catalogue has: the catalogue check must name it.
#include "platform/catalogue.hpp"

platform::text::Phrase strayText() { return platform::text::tr("A TEXT NO CATALOGUE HAS"); }

platform::text::Phrase strayCount(int n) { return platform::text::tr("{} STRAY", "{} STRAYS", n); }
