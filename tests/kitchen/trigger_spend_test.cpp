// A volume switched off inside a contact (an item spent on its first use) ends only its own
// contacts: the other pairs of that physics step are still reported as they are.
#include "platform/trigger_world.hpp"
#include "support/engine_fixture.hpp"

#include <functional>
#include <map>
#include <string>

namespace {

using platform::BoxVolume;
using platform::SceneObject;
using tamborly::testing::EngineTest;

class Contacts : public platform::Component {
public:
    std::map<std::string, int> counts;  // "stay:other" -> times
    std::function<void()> onStay;

    void onTriggerStay(BoxVolume& other) override {
        ++counts["stay:" + other.object().name];
        if (onStay) onStay();
    }
    void onTriggerLeave(BoxVolume& other) override { ++counts["leave:" + other.object().name]; }
    int count(const std::string& key) const { return counts.contains(key) ? counts.at(key) : 0; }
};

class SpendInsideContactTest : public EngineTest {
protected:
    std::pair<BoxVolume*, Contacts*> body(const char* name, float x) {
        SceneObject& o = engine.createObject(name);
        o.localPosition = {x, 0, 0};
        auto& volume = o.addComponent<BoxVolume>();
        volume.size = {10, 10, 0};
        auto& contacts = o.addComponent<Contacts>();
        engine.settle();
        return {&volume, &contacts};
    }
};

TEST_F(SpendInsideContactTest, OtherPairsKeepTheirContactsWithoutASpuriousLeave) {
    auto [aVolume, a] = body("a", 0);
    auto [bVolume, b] = body("b", 2);
    auto [cVolume, c] = body("c", 4);
    runner.runFor(0.1);  // every pair overlaps and stays
    a->onStay = [volume = aVolume] { volume->setEnabled(false); };
    const int bStays = b->count("stay:c");
    runner.runFor(0.1);
    EXPECT_EQ(b->count("leave:c"), 0) << "b and c still overlap";
    EXPECT_EQ(c->count("leave:b"), 0);
    EXPECT_GT(b->count("stay:c"), bStays) << "their contact goes on";
    EXPECT_EQ(b->count("leave:a") + c->count("leave:a"), 0) << "a switched off leaves silently";
    (void)bVolume;
    (void)cVolume;
}

}  // namespace
