// Spawning: a shrinking interval with a floor, the first free slot, the walk in, characters
// never shared, an empty pool, the customer count that stops spawning.
#include "support/error_lines.hpp"
#include "customers_fixture.hpp"
#include "platform/ui/tween.hpp"

#include <map>
#include <set>

namespace {

using tamborly::Customer;
using tamborly::CustomerHandler;
using tamborly::testing::CustomersTest;

// Tells new customers from known ones by pointer. Each successful nextCustomer() call adds one
// entry to the arrivals, so arrivals[i] belongs to the i-th customer it found.
class SpawningTest : public CustomersTest {
protected:
    // Steps until the next customer appears; its creation time and the customer.
    Customer* nextCustomer(CustomerHandler& driver, double maxSeconds) {
        const std::size_t before = seen.size();
        runner.runUntil([&] {
            for (Customer* c : customersOf(driver)) {
                // insert() reports true for a pointer not met before, which ends the run in the
                // frame of the arrival and dates it there.
                if (seen.insert(c).second) {
                    arrivals.push_back(now());
                    return true;
                }
            }
            return false;
        }, maxSeconds);
        // Judged by whether the set grew, so running out of time gives nullptr even while earlier
        // customers still stand there.
        return seen.size() > before ? newest(driver) : nullptr;
    }
    Customer* newest(CustomerHandler& driver) {
        auto all = customersOf(driver);
        return all.empty() ? nullptr : all.back();
    }

    std::set<Customer*> seen;
    std::vector<double> arrivals;
};

// Every tick takes 0.01 s off the interval, whether or not it brings a customer. The first arrival
// has already done so, hence 2.99 s and not 3 s for the first gap.
TEST_F(SpawningTest, CustomersComeAtAShrinkingIntervalIntoTheFirstFreeSlot) {
    CustomerHandler& driver = openLevel(1);
    driver.cutomerSpawningTime = 3;
    std::vector<std::string> slots;
    for (int i = 0; i < 4; ++i) {
        Customer* customer = nextCustomer(driver, 10);
        ASSERT_NE(customer, nullptr);
        slots.push_back(customer->object().tag);
    }
    EXPECT_EQ(slots, (std::vector<std::string>{"0", "1", "2", "3"}));
    constexpr double kFrame = 1.0 / 60;
    EXPECT_NEAR(arrivals[1] - arrivals[0], 2.99, kFrame);
    EXPECT_NEAR(arrivals[2] - arrivals[1], 2.98, kFrame);
    EXPECT_NEAR(arrivals[3] - arrivals[2], 2.97, kFrame);

    // Every slot taken: ticks bring nobody but still shorten the interval.
    EXPECT_EQ(nextCustomer(driver, 2.96 + 2.95 + 0.1), nullptr);
    // Four arrivals and two empty ticks make six, so 3 - 0.06 = 2.94 s remains. The 6.01 s waited
    // above cover the intervals of 2.96 s and 2.95 s but not the one after.
    EXPECT_NEAR(driver.cutomerSpawningTime, 3 - 0.01f * 6, 1e-4) << "six ticks so far";

    // The slot is named as text, in the same form as the customer's tag. The next tick comes
    // within 2.94 s, so a limit of 3 s is enough for the refill.
    engine.sendUpwards(driver.object(), "MakeSlotFree", {"2"});
    Customer* refill = nextCustomer(driver, 3);
    ASSERT_NE(refill, nullptr);
    EXPECT_EQ(refill->object().tag, "2");
    EXPECT_FALSE(driver.cutomersSlots[2].isavailable);
}

TEST_F(SpawningTest, ACustomerWalksFromAnEntryPointToItsSlotAndSettles) {
    CustomerHandler& driver = openLevel(1);
    Customer* customer = nextCustomer(driver, 6);
    ASSERT_NE(customer, nullptr);
    platform::SceneObject& root = customer->object();
    // The start of the walk is read from the tween, since the root itself moves on with each
    // frame.
    const float entry = root.getComponent<platform::ui::PositionTween>()->from.x;
    // Kept from the walk, because settling raises the depth by 5 and the check below needs the
    // value before that.
    const int walkingDepth = root.child(0)->getComponent<platform::ui::Widget>()->depth;
    EXPECT_TRUE(entry == driver.cutomerInitialPos[0].x || entry == driver.cutomerInitialPos[1].x) << entry;
    EXPECT_FALSE(root.child(0)->child(0)->activeSelf()) << "no order while walking";
    runner.runUntil([&] { return customer->StartProgressBar; }, 5);
    EXPECT_EQ(root.localPosition.x, driver.cutomersSlots[0].position.x);
    // The stride moves the character within its root, so it must end with no offset left or the
    // customer would stand beside its slot.
    EXPECT_EQ(root.child(0)->localPosition, platform::Vec3{});
    EXPECT_FALSE(root.child(0)->getComponent<platform::ui::PositionTween>()->enabled()) << "the stride stops at the slot";
    EXPECT_EQ(root.child(0)->getComponent<platform::ui::Widget>()->depth, walkingDepth + 5) << "drawn over those walking past";
    EXPECT_TRUE(root.child(0)->child(0)->activeSelf()) << "the order is shown";
    const int character = tamborly::characterNumberOf(pictureOf(*customer));
    const auto& faces = root.child(0)->child(1)->children();
    // Exactly the face at the character's index may be active: for character 3 that is faces[3]
    // and no other.
    for (std::size_t i = 0; i < faces.size(); ++i) EXPECT_EQ(faces[i]->activeSelf(), static_cast<int>(i) == character) << "face " << i;
}

// The depths must keep this order: background, settled customer, counter, order and bar, held
// item. The customer is checked in three phases, because its depth changes between walking and
// standing.
TEST_F(SpawningTest, CustomersStandBetweenTheBackgroundAndTheCounterAndTheirOrderUnderAHeldItem) {
    CustomerHandler& driver = openLevel(1);
    const platform::SceneObject& panel = *driver.object().parent();
    auto depth = [](const platform::SceneObject* object) { return object->getComponent<platform::ui::Drawable>()->depth; };
    const int background = depth(panel.findChild("Background"));
    const int counter = depth(panel.findChild("Counter"));
    constexpr int kHeldItem = 20;  // an item the finger holds

    Customer* customer = nextCustomer(driver, 6);
    ASSERT_NE(customer, nullptr);
    const platform::SceneObject& character = *customer->object().child(0);
    const platform::SceneObject* face = character.child(1)->child(static_cast<std::size_t>(customer->characterNumber))->child(0);
    EXPECT_GT(depth(&character), background) << "walking in";
    runner.runUntil([&] { return customer->StartProgressBar; }, 5);
    EXPECT_LT(depth(&character), counter) << "the counter covers a settled customer's lower edge";
    EXPECT_LT(depth(face), counter);
    // The bubble, the first ordered item, the bar's parent and the bar itself must all show above
    // the counter yet stay below a dragged item.
    for (const platform::SceneObject* shown : {character.child(0)->child(0), orderItems(customer->object())[0], customer->progressBar->object().parent(),
                                                &customer->progressBar->object()}) {
        EXPECT_GT(depth(shown), counter) << shown->name;
        EXPECT_LT(depth(shown), kHeldItem) << shown->name;
    }
    // Called directly instead of waiting for the patience to run out. The character and its face
    // must still be in front of the background afterwards.
    customer->DeactiveOrderList();
    EXPECT_GT(depth(&character), background) << "walking away";
    EXPECT_GT(depth(face), background);
}

TEST_F(SpawningTest, TheIntervalStopsAtOneSecondAndAnEmptyPoolSkipsACustomer) {
    tamborly::testing::expectErrorLine("every character is in use");
    CustomerHandler& driver = openLevel(1);
    // The first tick leaves 1.005 s. The second would leave 0.995 s and is held at the floor of
    // one second.
    driver.cutomerSpawningTime = 1.015f;
    driver.customerTexture = {"3", "5"};
    // Frees the slots by hand so that the empty pool is the one thing that can keep a customer
    // away.
    auto freeEverySlot = [&] {
        for (auto& slot : driver.cutomersSlots) slot.isavailable = true;
    };
    for (int i = 0; i < 2; ++i) {
        ASSERT_NE(nextCustomer(driver, 6), nullptr);
        freeEverySlot();
    }
    EXPECT_TRUE(driver.customerTexture.empty());
    EXPECT_EQ(nextCustomer(driver, 3), nullptr) << "no character left: nobody comes";
    // An exact comparison holds because the interval is set to the floor itself and not merely
    // brought close to it.
    EXPECT_EQ(driver.cutomerSpawningTime, CustomerHandler::kMinimumSpawningTime);

    engine.sendUpwards(driver.object(), "RefillTexture", {"5_angry"});
    EXPECT_EQ(driver.customerTexture, std::vector<std::string>{"5"}) << "a mood picture gives back its character";
    // Just over the floor of one second, so the very next tick has to bring the returned
    // character.
    Customer* back = nextCustomer(driver, 1.1);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(pictureOf(*back), "5");
    EXPECT_NEAR(arrivals[1] - arrivals[0], 1.005, 1.0 / 60);
    // Ticks without a customer lie between these two arrivals, so the gap has a lower bound but no
    // expected value.
    EXPECT_GE(arrivals[2] - arrivals[1], 1.0) << "ticks are never closer than the floor";
}

TEST_F(SpawningTest, CharactersOnScreenAreNeverSharedAndReturnWhenTheirCustomerGoes) {
    CustomerHandler& driver = openLevel(50);  // short patience: many customers come and go
    const std::vector<std::string> kitchensCharacters = driver.customerTexture;  // before the first comes
    std::map<std::string, int> everShown;
    bool allDistinct = true, poolAndShownAreEveryCharacter = true;
    // The predicate returns false throughout, which makes it a check run in every frame for the
    // whole 600 s.
    runner.runUntil([&] {
        // A multiset keeps a character that is shown twice, so the comparison of sizes below can
        // notice it.
        std::multiset<std::string> shown;
        for (Customer* c : customersOf(driver)) {
            // The number is taken from the picture, so that a mood suffix does not pass for
            // another character: "3" and "3_sad" both count as 3.
            const std::string character = std::to_string(tamborly::characterNumberOf(pictureOf(*c)));
            shown.insert(character);
            ++everShown[character];
        }
        allDistinct = allDistinct && std::set<std::string>(shown.begin(), shown.end()).size() == shown.size();
        // With the pool added, the multiset must equal the starting pool: a lost character would
        // be missing and one returned too early would appear twice.
        shown.insert(driver.customerTexture.begin(), driver.customerTexture.end());
        poolAndShownAreEveryCharacter = poolAndShownAreEveryCharacter && shown == std::multiset<std::string>(kitchensCharacters.begin(), kitchensCharacters.end());
        return false;
    }, 600);
    EXPECT_TRUE(allDistinct);
    EXPECT_TRUE(poolAndShownAreEveryCharacter);
    EXPECT_GE(manager().customerLost, 8) << "customers time out and free their slots";
    EXPECT_EQ(everShown.size(), kitchensCharacters.size()) << "every character of the kitchen gets its turn";
    EXPECT_EQ(kitchensCharacters.size(), 9u) << "the first kitchen's own";
}

TEST_F(SpawningTest, OnceTheLevelsCustomerCountHasPaidNobodyMoreComes) {
    CustomerHandler& driver = openLevel(1);
    // Puts the counter straight at its limit, so the stop is tested without serving a whole level.
    driver.customerCounter = driver.maxCutomer;
    const float firstInterval = driver.cutomerSpawningTime;
    EXPECT_EQ(nextCustomer(driver, 10), nullptr);
    EXPECT_LT(driver.cutomerSpawningTime, firstInterval) << "the routine still ticks";
}

}  // namespace
