// CustomerVoice.cpp - the tables of lines: one row per order that has a line of its own.
#include "customers/CustomerVoice.hpp"

#include <algorithm>
#include <array>

namespace tamborly::voice {

namespace {

// These names are the keys of every lookup below and are compared as whole text, case included. An
// order kind spelled differently finds no row and gets no line.
constexpr std::string_view MeatBurger = "MeatBurger";
constexpr std::string_view MeatBurgerSalad = "MeatBurgerSalad";
constexpr std::string_view MeatBurgerTomato = "MeatBurgerTomato";
constexpr std::string_view MeatBurgerTomatoSalad = "MeatBurgerTomatoSalad";
constexpr std::string_view MeatHotDog = "MeatHotDog";
constexpr std::string_view MeatHotDogKetchup = "MeatHotDogKetchup";
constexpr std::string_view Fries = "Fries";
constexpr std::string_view Cup = "Cup";

// An order's kinds (unused places empty) and its line.
struct Row {
    // Filled from the front. Places a row leaves out become empty views, which is how one table
    // holds orders of one, two and three kinds.
    std::array<std::string_view, 3> kinds;
    // A pointer to a SoundManager member function, so the table names a sound without needing a
    // manager object; say() supplies the object when the line is spoken.
    Line line;

    // Counts the places in use, so {Fries, Cup} gives 2 although the array has three places.
    std::size_t size() const { return static_cast<std::size_t>(std::count_if(kinds.begin(), kinds.end(), [](auto k) { return !k.empty(); })); }
};

using S = SoundManager;

// Looked up top to bottom among the rows of the order's size; the first match wins.
constexpr Row kRows[] = {
    {{MeatBurger}, &S::PlayburgerSound},
    {{MeatBurgerSalad}, &S::PlayburgerWithSaladSound},
    {{MeatBurgerTomato}, &S::PlayburgerWithTomatoSound},
    {{MeatBurgerTomatoSalad}, &S::PlayburgerWithSaladandTomatoSound},
    {{Fries}, &S::PlayfrenchFriesOrderSound},
    {{MeatHotDog}, &S::PlayHotDogburgerSound},
    {{MeatHotDogKetchup}, &S::PlayHotDogKatchupOrderSound},
    {{Cup}, &S::PlayCofeeSound},

    {{MeatBurger, Fries}, &S::PlayburgerAndFriesOrderSound},
    {{MeatBurgerSalad, Fries}, &S::PlayburgerSaladAndFriesSound},
    {{MeatBurgerTomato, Fries}, &S::PlayburgerTomatoAndFriesSound},
    {{MeatBurgerTomatoSalad, Fries}, &S::PlayburgertomatoSaladAndFriesOrderSound},
    {{MeatBurger, MeatHotDog}, &S::PlayburgerandHOtDogOrderSound},
    {{MeatBurgerSalad, MeatHotDog}, &S::PlayburgerSaladandHOtDogOrderSound},
    {{MeatBurgerTomato, MeatHotDog}, &S::PlayburgerTomatoandHOtDogOrderSound},
    {{MeatBurgerTomatoSalad, MeatHotDog}, &S::PlayburgerTomatoSaladandHOtDogOrderSound},
    {{MeatBurger, MeatHotDogKetchup}, &S::PlayburgerHOtDogKatchupOrderSound},
    {{MeatBurgerSalad, MeatHotDogKetchup}, &S::PlayburgerSaladHOtDogKatchupOrderSound},
    {{MeatBurgerTomato, MeatHotDogKetchup}, &S::PlayburgerTomatoHOtDogKatchupOrderSound},
    {{MeatBurgerTomatoSalad, MeatHotDogKetchup}, &S::PlayburgerSaladTomatoHOtDogKatchupOrderSound},
    {{MeatBurger, Cup}, &S::PlayburgerandCupOrderSound},
    {{MeatBurgerSalad, Cup}, &S::PlayburgerSaladandCupOrderSound},
    {{MeatBurgerTomato, Cup}, &S::PlayburgerTomatoandCupOrderSound},
    {{MeatBurgerTomatoSalad, Cup}, &S::PlayburgerSaladTomatoandCupOrderSound},
    {{Fries, MeatHotDog}, &S::PlayfriesAndHotDogOrderSound},
    {{Fries, MeatHotDogKetchup}, &S::PlayfriesAndHotDogKatchepOrderSound},
    {{Fries, Cup}, &S::PlayfriesAndCupOrderSound},
    {{MeatHotDog, MeatHotDogKetchup}, &S::PlayhotDogAndHotDOgKatchupOrderSound},
    {{MeatHotDog, Cup}, &S::PlayhotDogAndcupOrderSound},
    {{MeatHotDogKetchup, Cup}, &S::PlayhotDogKatchupAndcupOrderSound},

    {{MeatBurger, Cup, MeatHotDog}, &S::PlaycoffeeBurgerHOtDogOrderSound},
    {{Fries, Cup, MeatHotDog}, &S::PlaycoffeefrenchFriesHOtDogOrderSound},
    {{Fries, MeatBurger, MeatHotDog}, &S::PlayfrenchFriesBurgerHOtDogOrderSound},
    {{Cup, MeatBurgerTomato, Fries}, &S::PlaycofeeBurgerTomatoFrenchFriesOrderSound},
    {{Cup, MeatBurger, MeatHotDogKetchup}, &S::PlaycofeeBurgerHotDogWithKetchapOrderSound},
    {{MeatBurgerSalad, MeatHotDogKetchup, Cup}, &S::PlayBurgersaladHotDogKetchapCofeeOrderSound},
    {{MeatBurgerSalad, MeatHotDogKetchup, Fries}, &S::PlayBurgersaladHotDogKetchapFriesOrderSound},
    {{MeatBurgerTomatoSalad, MeatHotDog, Cup}, &S::PlayBurgersaladTomatoHotDogCofeeOrderSound},
    {{MeatBurgerTomato, MeatHotDog, Fries}, &S::PlayBurgerTomatoHotDogFriesOrderSound},
    {{MeatBurgerTomato, MeatHotDog, Cup}, &S::PlayBurgerTomatoHotDogCofeeOrderSound},
    {{MeatBurgerTomato, MeatHotDogKetchup, Fries}, &S::PlayBurgerTomatoHotDogketchupFriesOrderSound},
    {{MeatBurgerTomatoSalad, MeatHotDog, Fries}, &S::PlayBurgerTomatoSaladHotDogFriesOrderSound},
    {{MeatBurgerTomatoSalad, MeatHotDogKetchup, Cup}, &S::PlayBurgerTomatoSaladHotDogKetchupCofeeOrderSound},
    {{MeatBurgerTomatoSalad, MeatHotDogKetchup, Fries}, &S::PlayBurgerTomatoSaladHotDogKetchupFriesOrderSound},
};

// For each kind of the order, the row's kinds equal to it; a row matches when they add up to
// its size, so the order of the kinds does not matter.
bool matches(const Row& row, std::span<const std::string> kinds) {
    // The sizes must agree before the sum means anything. Without this check an order of
    // MeatBurger, Fries and Cup would match the row {MeatBurger, Fries}, since the kinds found
    // there also add up to 2.
    if (kinds.size() != row.size()) return false;
    std::size_t equal = 0;
    // A kind the row lacks adds 0. Cup and Fries against {Fries, Cup} give 1 + 1 = 2, a match;
    // against {MeatBurger, Cup} they give 1, no match.
    for (const std::string& kind : kinds) equal += static_cast<std::size_t>(std::count(row.kinds.begin(), row.kinds.end(), kind));
    return equal == row.size();
}

}  // namespace

Line arrivalMurmur(platform::Random& random) { return random.range(0, 2) == 1 ? &S::PlayEhummSound : &S::PlayahmmSound; }

// The result depends only on which kinds are ordered, not on their sequence.
Line orderAnnouncement(std::span<const std::string> kinds) {
    for (const Row& row : kRows) {
        if (matches(row, kinds)) return row.line;
    }
    // Not every combination has a row: MeatBurger with Fries and Cup ends here, as does an empty
    // order or one of more than three kinds. The null line is a valid result, which say() passes
    // over in silence.
    return nullptr;
}

// Only the cup and the four burgers have a line; fries, both hot dogs and any unknown kind return
// null.
Line servedItem(std::string_view kind) {
    if (kind == Cup) return &S::PlayOhmmmSound;
    if (kind == MeatBurger || kind == MeatBurgerSalad || kind == MeatBurgerTomato || kind == MeatBurgerTomatoSalad) return &S::PlayhmmmSound;
    return nullptr;
}

// The tests run from high patience to low, so each one relies on those above it having failed. The
// bounds are exclusive: exactly 0.5 falls to the second pair of lines, and exactly 0.35 to the
// silent band.
Line serviceReaction(float patience, platform::Random& random) {
    if (patience > 0.5f) return random.range(0, 2) == 1 ? &S::PlayWaooThatsQuickSound : &S::PlayAwsomeSound;
    if (patience > 0.35f) return random.range(0, 2) == 1 ? &S::PlaythatsAverageSound : &S::PlayYouCanDoBetterSound;
    // Two silent cases share this test: the middle band, such as 0.3, and patience that has run
    // out. What remains for the last pair is above 0 and up to 0.25.
    if (patience > 0.25f || patience <= 0) return nullptr;
    return random.range(0, 2) == 1 ? &S::PlayYouAreSlowSound : &S::PlayBadServiceSound;
}

Line leavingUnserved(platform::Random& random) {
    switch (random.range(0, 3)) {
        case 1: return &S::PlayAummSound;
        case 2: return &S::PlayBooSound;
        // Takes the draw of 0 and any other value not listed, so the function never returns null.
        default: return &S::PlayiAmNotComingBackSound;
    }
}

// Callers can pass a lookup's result straight in, because a null line is dropped before the
// manager is asked for. With no SoundManager instance the line is skipped, not kept for later.
void say(Line line, int voiceNumber) {
    if (!line) return;
    if (SoundManager* sounds = SoundManager::Instance()) (sounds->*line)(voiceNumber);
}

}  // namespace tamborly::voice
