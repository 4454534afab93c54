// Voice lines: the recording each order is announced with (every kind order, the lady's voice,
// the orders no line names), the grunt for a served item, the reaction to the speed of
// service by band, and the random picks of the arrival murmur and the complaint.
#include "customers/CustomerVoice.hpp"
#include "customers_fixture.hpp"

#include <algorithm>
#include <functional>

namespace {

using tamborly::SoundManager;
using tamborly::testing::CustomersTest;
namespace voice = tamborly::voice;

// The level is opened by the first announcement and then shared by the rest of the test, since the
// order table makes a great many of them.
class VoiceTest : public CustomersTest {
protected:
    // The clip a customer showing `character` starts when it announces an order of `kinds`;
    // "" when it says nothing.
    std::string announce(const std::string& character, const std::vector<std::string>& kinds) {
        if (!driver) {
            driver = &openLevel(1);
            engine.setTimeScale(0);  // the level's own customers stay away
        }
        platform::SceneObject& customer = makeCustomer(*driver, character);
        const auto items = orderItems(customer);
        // The announcement goes by the pictures of the items. Places beyond the order are blanked
        // so that a picture left there does not count as ordered.
        for (std::size_t k = 0; k < items.size(); ++k) items[k]->getComponent<platform::ui::Widget>()->pictureName = k < kinds.size() ? kinds[k] : "";
        // Lines from earlier announcements may still be playing, so a new one is recognised by the
        // count going up and read from the end of the list.
        const std::size_t before = voicesPlaying().size();
        customer.getComponent<tamborly::Customer>()->OrderSound();
        const auto after = voicesPlaying();
        engine.destroy(customer);
        // Lets the destruction take effect before the next customer is made.
        step();
        return after.size() > before ? after.back() : "";
    }

    tamborly::CustomerHandler* driver = nullptr;
};

// Collects the different results of 200 draws, nullptr included. With three equally likely lines,
// the chance of missing one is about 3 * (2/3)^200, practically nil. Lines are pointers to
// members, which have no ordering, so they are searched in a vector and not kept in a set.
std::vector<voice::Line> distinctLines(const std::function<voice::Line()>& draw) {
    std::vector<voice::Line> lines;
    for (int i = 0; i < 200; ++i) {
        const voice::Line line = draw();
        if (std::find(lines.begin(), lines.end(), line) == lines.end()) lines.push_back(line);
    }
    return lines;
}

// Compares without regard to order. Equal sizes and a one-way search are enough because the first
// list comes from distinctLines() and holds no repeats.
bool sameLines(std::vector<voice::Line> a, std::vector<voice::Line> b) {
    return a.size() == b.size() && std::all_of(a.begin(), a.end(), [&](voice::Line l) { return std::find(b.begin(), b.end(), l) != b.end(); });
}

// Each row is tried in every order of its items, so a line that depended on which place held which
// kind would fail. An order of three different kinds gives six announcements.
TEST_F(VoiceTest, EveryOrderIsAnnouncedWithItsOwnLineWhateverTheOrderOfItsItems) {
    const std::string MB = "MeatBurger", MBS = "MeatBurgerSalad", MBT = "MeatBurgerTomato", MBTS = "MeatBurgerTomatoSalad";
    const std::string HD = "MeatHotDog", HDK = "MeatHotDogKetchup", F = "Fries", C = "Cup";
    struct Case {
        std::vector<std::string> kinds;
        // Without folder, voice suffix and extension, which the check adds: "cofeeOrderSound" is
        // expected as "voices/cofeeOrderSound_1.ogg".
        std::string line;  // the recording's name; "" for none
    };
    const Case cases[] = {
        {{MB}, "humburgerBunsOrderSound"},
        {{MBS}, "humburgerwithSaladOrderSound"},
        {{MBT}, "humburgerwithTomatoOrderSound"},
        {{MBTS}, "humburgerwithSaladTomatoOrderSound"},
        {{F}, "frenchFriesOrderSound"},
        {{HD}, "hotDogBunsOrderSound"},
        {{HDK}, "HotDogKatchupOrderSound"},
        {{C}, "cofeeOrderSound"},
        {{MB, F}, "burgerAndFriesOrderSound"},
        {{MBS, F}, "burgerSaladAndFriesSound"},
        {{MBT, F}, "burgerTomatoAndFriesSound"},
        {{MBTS, F}, "burgertomatoSaladAndFriesOrderSound"},
        {{MB, HD}, "burgerandHOtDogOrderSound"},
        {{MBS, HD}, "burgerSaladandHOtDogOrderSound"},
        {{MBT, HD}, "burgerTomatoandHOtDogOrderSound"},
        {{MBTS, HD}, "burgerTomatoSaladandHOtDogOrderSound"},
        {{MB, HDK}, "burgerHOtDogKatchupOrderSound"},
        {{MBS, HDK}, "burgerSaladHOtDogKatchupOrderSound"},
        {{MBT, HDK}, "burgerTomatoHOtDogKatchupOrderSound"},
        {{MBTS, HDK}, "burgerSaladTomatoHOtDogKatchupOrderSound"},
        {{MB, C}, "burgerandCupOrderSound"},
        {{MBS, C}, "burgerSaladandCupOrderSound"},
        {{MBT, C}, "burgerTomatoandCupOrderSound"},
        {{MBTS, C}, "burgerSaladTomatoandCupOrderSound"},
        {{F, HD}, "friesAndHotDogOrderSound"},
        {{F, HDK}, "friesAndHotDogKatchepOrderSound"},
        {{F, C}, "friesAndCupOrderSound"},
        {{HD, HDK}, "hotDogAndHotDOgKatchupOrderSound"},
        {{HD, C}, "hotDogAndcupOrderSound"},
        {{HDK, C}, "hotDogKatchupAndcupOrderSound"},
        {{MB, C, HD}, "coffeeBurgerHOtDogOrderSound"},
        {{F, C, HD}, "coffeefrenchFriesHOtDogOrderSound"},
        {{F, MB, HD}, "frenchFriesBurgerHOtDogOrderSound"},
        {{C, MBT, F}, "cofeeBurgerTomatoFrenchFriesOrderSound"},
        {{C, MB, HDK}, "cofeeBurgerHotDogWithKetchapOrderSound"},
        {{MBS, HDK, C}, "BurgersaladHotDogKetchapCofeeOrderSound"},
        {{MBS, HDK, F}, "BurgersaladHotDogKetchapFriesOrderSound"},
        {{MBTS, HD, C}, "BurgersaladTomatoHotDogCofeeOrderSound"},
        {{MBT, HD, F}, "BurgerTomatoHotDogFriesOrderSound"},
        {{MBT, HD, C}, "BurgerTomatoHotDogCofeeOrderSound"},
        {{MBT, HDK, F}, "BurgerTomatoHotDogketchupFriesOrderSound"},
        {{MBTS, HD, F}, "BurgerTomatoSaladHotDogFriesOrderSound"},
        {{MBTS, HDK, C}, "BurgerTomatoSaladHotDogKetchupCofeeOrderSound"},
        {{MBTS, HDK, F}, "BurgerTomatoSaladHotDogKetchupFriesOrderSound"},
        // Three-item orders the kitchen can produce that no line names.
        {{MB, HDK, F}, ""},
        {{MBS, HD, F}, ""},
        {{MBS, HD, C}, ""},
        {{MBT, HDK, C}, ""},
        {{MB, C, F}, ""},
        {{MBS, C, F}, ""},
        {{HDK, C, F}, ""},
        {{}, ""},
    };
    for (const Case& c : cases) {
        std::vector<std::string> kinds = c.kinds;
        // next_permutation() moves upwards and returns false once it wraps round, so starting from
        // anything but the sorted order would skip some.
        std::sort(kinds.begin(), kinds.end());
        // The body runs before the test, so the empty order is checked once too, though it has no
        // further permutation.
        do {
            std::string order;
            for (const auto& k : kinds) order += k + " ";
            SCOPED_TRACE(order);
            // Character 2 speaks with the "_1" recordings. A row without a line expects silence,
            // not a fallback clip.
            EXPECT_EQ(announce("2", kinds), c.line.empty() ? "" : "voices/" + c.line + "_1.ogg");
        } while (std::next_permutation(kinds.begin(), kinds.end()));
    }
}

// Characters 5 and 9 use the "_0" recordings, 8 and 10 the "_1" ones. The two voices alternate
// along the numbers, so no single cut-off could tell them apart.
TEST_F(VoiceTest, TheLadiesAnnounceInTheirOwnVoice) {
    EXPECT_EQ(announce("5", {"Cup", "MeatBurgerSalad"}), "voices/burgerSaladandCupOrderSound_0.ogg");
    EXPECT_EQ(announce("9", {"Cup", "MeatBurgerSalad"}), "voices/burgerSaladandCupOrderSound_0.ogg") << "the seaside's surfer";
    EXPECT_EQ(announce("10", {"Cup", "MeatBurgerSalad"}), "voices/burgerSaladandCupOrderSound_1.ogg") << "the diner's night owl";
    EXPECT_EQ(announce("5", {"MeatBurgerTomatoSalad", "MeatHotDogKetchup"}), "voices/burgerSaladTomatoHOtDogKatchupOrderSound_0.ogg");
    EXPECT_EQ(announce("8", {"Cup", "MeatBurgerSalad"}), "voices/burgerSaladandCupOrderSound_1.ogg");
}

// The choice is a plain function of the kind and needs no level or engine. It is compared by the
// method it returns, and nullptr stands for saying nothing.
TEST(VoiceChoice, AServedCupOrBurgerGruntsAndFriesAndHotDogsAreQuiet) {
    for (const char* kind : {"MeatBurger", "MeatBurgerSalad", "MeatBurgerTomato", "MeatBurgerTomatoSalad"}) {
        EXPECT_EQ(voice::servedItem(kind), &SoundManager::PlayhmmmSound) << kind;
    }
    EXPECT_EQ(voice::servedItem("Cup"), &SoundManager::PlayOhmmmSound);
    for (const char* kind : {"Fries", "MeatHotDog", "MeatHotDogKetchup"}) EXPECT_EQ(voice::servedItem(kind), nullptr) << kind;
}

// The bands as the cases fix them: above 0.5 praise, from there down to above 0.35 average, then
// silence down to above 0.25, and slow from 0.25 down to above 0. An empty bar is silent again.
// Each edge value belongs to the band below it.
TEST(VoiceChoice, TheReactionToServiceFollowsThePatienceLeft) {
    const std::vector<voice::Line> praise{&SoundManager::PlayWaooThatsQuickSound, &SoundManager::PlayAwsomeSound};
    const std::vector<voice::Line> average{&SoundManager::PlaythatsAverageSound, &SoundManager::PlayYouCanDoBetterSound};
    const std::vector<voice::Line> slow{&SoundManager::PlayYouAreSlowSound, &SoundManager::PlayBadServiceSound};
    // One nullptr and not an empty list, because distinctLines() also records a silent draw and so
    // returns at least one entry.
    const std::vector<voice::Line> none{nullptr};
    struct Case {
        float patience;
        // A reference to one of the lists above, which therefore have to outlive the cases.
        const std::vector<voice::Line>& lines;
    };
    const Case cases[] = {
        {1.0f, praise},  // a full bar is more than half left
        {0.6f, praise},  {0.51f, praise},  {0.5f, average}, {0.36f, average}, {0.35f, none},
        {0.3f, none},    {0.26f, none},    {0.25f, slow},   {0.01f, slow},    {0.0f, none},
    };
    // The fixed seed makes every run draw the same sequence, so a failure can be repeated.
    platform::Random random(3);
    for (const Case& c : cases) {
        EXPECT_TRUE(sameLines(distinctLines([&] { return voice::serviceReaction(c.patience, random); }), c.lines)) << c.patience;
    }
    // Two generators with the same seed give the same numbers for as long as they are used equally
    // often.
    platform::Random quiet(9), untouched(9);
    voice::serviceReaction(0.3f, quiet);
    // Had the silent reaction drawn a number, the first generator would be one ahead here and the
    // two values would be expected to differ.
    EXPECT_EQ(quiet.range(0, 1000), untouched.range(0, 1000)) << "a silent band draws nothing";
}

// Both draws must reach each of their lines and no other: two murmurs on arrival, three complaints
// on leaving. Silence is not among the results, since a nullptr would make the lists differ.
TEST(VoiceChoice, TheMurmurAndTheComplaintAreDrawnFromTheirLines) {
    platform::Random random(5);
    EXPECT_TRUE(sameLines(distinctLines([&] { return voice::arrivalMurmur(random); }), {&SoundManager::PlayEhummSound, &SoundManager::PlayahmmSound}));
    EXPECT_TRUE(sameLines(distinctLines([&] { return voice::leavingUnserved(random); }),
                          {&SoundManager::PlayiAmNotComingBackSound, &SoundManager::PlayAummSound, &SoundManager::PlayBooSound}));
}

}  // namespace
