// The kitchen speed: the stored choice, taken as a level starts and kept through pauses; the
// options' switch; the results' offer after a second loss of one level in a row, answered
// once; and a level at the Relaxed speed lasting 1 / 0.7 as long for the same play.
#include "customers/CustomerHandler.hpp"
#include "menus/LevelCompletePanel.hpp"
#include "menus_fixture.hpp"
#include "platform/ui/label.hpp"
#include "state/KitchenSpeed.hpp"
#include "state/StoredKeys.hpp"

#include <vector>

namespace {

using tamborly::GameState;
namespace keys = tamborly::keys;
namespace kitchenSpeed = tamborly::kitchenSpeed;

class KitchenSpeedTest : public tamborly::testing::MenusTest {
protected:
    tamborly::CustomerHandler& driver() { return *engine.findComponent<tamborly::CustomerHandler>(); }
    platform::SceneObject* results() {
        auto* shown = panel<tamborly::LevelCompletePanel>(GameState::LevelComplete);
        return shown ? &shown->object() : nullptr;
    }
    // The level being played ends by its clock, won or lost, and its results start.
    void endLevel(bool won) {
        if (won) manager().coinsEarned = manager().goalCoins;
        driver().StopLevelTimer();
        ASSERT_TRUE(runner.runUntil([&] { return results() != nullptr; }, 5));
        step(2);
    }
    bool offered() { return results() && find("YesButton", results()); }
    std::string mark() { return find("KitchenSpeedMark")->getComponent<platform::ui::Label>()->text; }
    static constexpr float kRelaxed = kitchenSpeed::kRelaxedScale;
};

struct OfferCase {
    const char* name;
    std::vector<std::pair<int, bool>> ends;  // level, won: the level ends in turn
    bool relaxedAlready, askedBefore;
    bool offered;  // at the last results
};

class KitchenSpeedOfferTest : public KitchenSpeedTest, public ::testing::WithParamInterface<OfferCase> {};

TEST_P(KitchenSpeedOfferTest, ComesAfterASecondLossOfOneLevelInARowOnce) {
    const OfferCase& c = GetParam();
    if (c.relaxedAlready) kitchenSpeed::store(store(), kitchenSpeed::Speed::Relaxed);
    if (c.askedBefore) store().setInt(keys::KitchenSpeedOffered, 1);
    for (std::size_t i = 0; i < c.ends.size(); ++i) {
        playLevel(c.ends[i].first);
        endLevel(c.ends[i].second);
        const bool last = i + 1 == c.ends.size();
        EXPECT_EQ(offered(), last && c.offered) << "after end " << i + 1;
    }
    EXPECT_EQ(store().getInt(keys::KitchenSpeedOffered), c.offered || c.askedBefore ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Ends, KitchenSpeedOfferTest,
                         ::testing::Values(OfferCase{"OneLoss", {{3, false}}, false, false, false},
                                           OfferCase{"TwoLossesOfOneLevel", {{3, false}, {3, false}}, false, false, true},
                                           OfferCase{"AWinBetween", {{3, false}, {3, true}, {4, false}}, false, false, false},
                                           OfferCase{"AnotherLevelBetween", {{3, false}, {4, false}, {3, false}}, false, false, false},
                                           OfferCase{"AlreadyRelaxed", {{3, false}, {3, false}}, true, false, false},
                                           OfferCase{"AskedBefore", {{3, false}, {3, false}}, false, true, false}),
                         [](const auto& named) { return std::string(named.param.name); });

TEST_F(KitchenSpeedTest, YesMakesTheRestartedLevelRelaxedAndNoKeepsItNormalForGood) {
    for (const bool yes : {true, false}) {
        SCOPED_TRACE(yes ? "YES" : "NO");
        store().setInt(keys::KitchenSpeedOffered, 0);
        kitchenSpeed::store(store(), kitchenSpeed::Speed::Normal);
        playLevel(2);
        endLevel(false);
        tap("RestartButton", results());
        endLevel(false);
        ASSERT_TRUE(offered());
        tap(yes ? "YesButton" : "NoButton", results());
        EXPECT_FALSE(offered()) << "answered";
        EXPECT_EQ(kitchenSpeed::stored(store()), yes ? kitchenSpeed::Speed::Relaxed : kitchenSpeed::Speed::Normal);
        tap("RestartButton", results());
        EXPECT_FLOAT_EQ(engine.time().timeScale, yes ? kRelaxed : 1);
        EXPECT_EQ(mark(), yes ? "RELAXED" : "");
        endLevel(false);
        EXPECT_FALSE(offered()) << "asked once";
    }
}

// Taken as the level starts; a pause, the leave question and the upgrades freeze it, and it
// goes on at its speed.
TEST_F(KitchenSpeedTest, TheStoredSpeedRunsTheLevelThroughItsFreezes) {
    for (const auto speed : {kitchenSpeed::Speed::Relaxed, kitchenSpeed::Speed::Normal}) {
        const float scale = kitchenSpeed::scaleOf(speed);
        SCOPED_TRACE(scale);
        kitchenSpeed::store(store(), speed);
        playLevel(4);
        EXPECT_FLOAT_EQ(engine.time().timeScale, scale);
        EXPECT_EQ(mark(), speed == kitchenSpeed::Speed::Relaxed ? "RELAXED" : "");
        tap("PauseButton");
        EXPECT_EQ(engine.time().timeScale, 0);
        tap("ResumeButton", find("PauseMenu"));
        EXPECT_FLOAT_EQ(engine.time().timeScale, scale);
        tap("MenuButton");
        EXPECT_EQ(engine.time().timeScale, 0);
        tap("StayButton", find("LeaveLevelPopup"));
        EXPECT_FLOAT_EQ(engine.time().timeScale, scale);
        tap("UpgradesButton");
        EXPECT_EQ(engine.time().timeScale, 0);
        tap("CloseButton", find("kitchenPanel"));
        EXPECT_FLOAT_EQ(engine.time().timeScale, scale);
    }
}

// The options show the stored choice and switch it; the paused level goes on at the new speed.
TEST_F(KitchenSpeedTest, TheOptionsSwitchIsStoredAndTheLevelResumesAtIt) {
    playLevel(3);
    tap("PauseButton");
    tap("OptionButton", find("PauseMenu"));
    const platform::SceneObject* options = find("OptionPanel");
    ASSERT_NE(options, nullptr);
    const auto caption = [&] { return find("Label", find("KitchenSpeedButton", options))->getComponent<platform::ui::Label>()->text; };
    EXPECT_EQ(caption(), "NORMAL");
    tap("KitchenSpeedButton", options);
    EXPECT_EQ(caption(), "RELAXED");
    EXPECT_EQ(kitchenSpeed::stored(store()), kitchenSpeed::Speed::Relaxed);
    EXPECT_EQ(engine.time().timeScale, 0) << "still paused";
    tap("OkButton", options);
    tap("ResumeButton", find("PauseMenu"));
    EXPECT_FLOAT_EQ(engine.time().timeScale, kRelaxed);
    EXPECT_EQ(mark(), "RELAXED");

    tap("PauseButton");
    tap("OptionButton", find("PauseMenu"));
    EXPECT_EQ(caption(), "RELAXED") << "each opening shows what is stored";
    tap("KitchenSpeedButton", find("OptionPanel"));
    tap("OkButton", find("OptionPanel"));
    tap("ResumeButton", find("PauseMenu"));
    EXPECT_EQ(engine.time().timeScale, 1);
    EXPECT_EQ(kitchenSpeed::stored(store()), kitchenSpeed::Speed::Normal);
}

// Nobody plays: the level runs to its clock, the same play at both speeds. Its frames, from
// the kitchen's start to the results, grow by 1 / 0.7; the level's own seconds stay.
TEST_F(KitchenSpeedTest, ARelaxedLevelTakesOneOverItsSpeedAsManyFrames) {
    std::vector<long long> frames;
    std::vector<double> seconds;
    for (const auto speed : {kitchenSpeed::Speed::Normal, kitchenSpeed::Speed::Relaxed}) {
        kitchenSpeed::store(store(), speed);
        playLevel(2);
        const auto startFrame = engine.time().frameCount;
        const double startTime = engine.time().time;
        ASSERT_TRUE(runner.runUntil([&] { return results() != nullptr; }, 300));
        frames.push_back(static_cast<long long>(engine.time().frameCount - startFrame));
        seconds.push_back(engine.time().time - startTime);
    }
    EXPECT_NEAR(static_cast<double>(frames[1]) / static_cast<double>(frames[0]), 1 / kRelaxed, 0.01);
    EXPECT_NEAR(seconds[1], seconds[0], 0.1) << "the same game time";
}

}  // namespace
