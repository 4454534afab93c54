// The house ad service's rules (initialised once, never during a level, 60 s between
// full-screen adverts, an interstitial closable after 2 s that takes every touch, its own
// seeded generator), the interstitial on the way out of a level's results and its cap, and
// the ad manager's reward.
#include "ads/AdManager.hpp"
#include "ads/VideoReward.hpp"
#include "ads/ads_fixture.hpp"
#include "menus/LevelCompletePanel.hpp"
#include "platform/ui/label.hpp"

#include <optional>
#include <set>
#include <string>

namespace {

using tamborly::AdManager;
using platform::AdPosition;
using platform::BannerType;
using tamborly::GameState;
using tamborly::LocalAdService;
using tamborly::testing::AdsSceneTest;

class AdServiceTest : public AdsSceneTest {
protected:
    // Dereferenced unchecked, so the scene must hold an AdManager.
    AdManager& adManager() { return *engine.findComponent<AdManager>(); }
    // A completion callback that keeps how the video ended in `reported`.
    platform::AdService::RewardCallback recorder() {
        // Captures the test object, so the callback must not run after the test has ended.
        return [this](bool completed, const std::string&) { reported = completed; };
    }
    // Comparing an empty optional with false gives not equal, so EXPECT_EQ(reported, false) also
    // proves that a report arrived.
    std::optional<bool> reported;  // nullopt until a report came

    // Level `level` opened from the grid, played `playSeconds`, ended won or lost.
    void endLevel(int level, bool won, double playSeconds) {
        navigation->PopMenuToState(GameState::MainMenu);
        navigation->PushPanel(GameState::SelectionScene);
        manager->currentLevel = level;
        navigation->PushPanel(GameState::GamePlay);
        step(2);
        wait(playSeconds);
        manager->gameOver = true;
        manager->levelWin = won;
        navigation->PushPanel(GameState::LevelComplete);
        step(2);
    }
    void tapResults(const char* button) {
        const auto* results = shownPanel<tamborly::LevelCompletePanel>(GameState::LevelComplete);
        ASSERT_NE(results, nullptr);
        const platform::Vec3 at = platform::ui::worldToCanvas(results->object().findChild(button)->worldPosition());
        runner.tap(at.x, at.y);
        step(2);
    }
    void tapAdvertClose() {
        const platform::Vec3 at = platform::ui::worldToCanvas(service->fullScreenCard()->findChild("CloseButton")->worldPosition());
        runner.tap(at.x, at.y);
        step(2);
    }
};

TEST_F(AdServiceTest, InitialisingAgainDoesNothingAndNothingShowsBeforeIt) {
    service->initialise();
    service->initialise();
    EXPECT_EQ(log.count("ads: service initialised"), 1u);

    // From here the fixture's service pointer is stale, so the rest of the test uses the new
    // service.
    engine.destroy(service->object());
    step();
    EXPECT_EQ(platform::AdService::Instance(), nullptr);
    LocalAdService& fresh = tamborly::scenes::buildAds(engine, 7);
    step();
    fresh.showRewardedVideo(recorder());
    step();
    EXPECT_EQ(reported, false) << "a service not yet initialised refuses, and says so";
    EXPECT_EQ(fresh.fullScreenCard(), nullptr);
}

TEST_F(AdServiceTest, AVideoIsReportedCompletedOnlyWhenItPlayedToTheEnd) {
    std::string advertiser;
    service->showRewardedVideo([&](bool completed, const std::string& by) {
        reported = completed;
        advertiser = by;
    });
    // At 14.9 s about 0.1 s is left and the countdown still reads "1", so it rounds up. The next
    // 0.2 s crosses the 15 s end.
    wait(14.9);
    ASSERT_NE(service->fullScreenCard(), nullptr);
    EXPECT_EQ(service->fullScreenCard()->findChild("Countdown")->getComponent<platform::ui::Label>()->text, "1");
    EXPECT_FALSE(reported.has_value());
    wait(0.2);
    EXPECT_EQ(reported, true);
    EXPECT_EQ(advertiser, "Tamborly");
    EXPECT_EQ(service->fullScreenCard(), nullptr);
}

TEST_F(AdServiceTest, FullScreenAdvertsAreSpacedSixtySecondsFromTheLastClose) {
    service->showRewardedVideo(recorder());
    wait(3);
    service->CloseAdvert();  // skipped after 3 s
    step();
    // Confirms the early close was reported before the spacing is measured from it.
    ASSERT_EQ(reported, false);
    struct Case {
        double after;  // seconds since the close
        bool shown;
    };
    const Case cases[] = {{0.5, false}, {59.0, false}, {60.5, true}};
    double waited = 0;
    for (const Case& c : cases) {
        // The cases count from the close, so each waits just the difference: 0.5, then 58.5, then
        // 1.5 s.
        wait(c.after - waited);
        waited = c.after;
        EXPECT_EQ(service->mayShowFullScreen(), c.shown) << c.after << " s after";
    }
    // The spacing has run out by now, so the refusal below comes from the card already on screen.
    service->showInterstitial();
    ASSERT_NE(service->fullScreenCard(), nullptr);
    EXPECT_FALSE(service->mayShowFullScreen()) << "never two at once";
}

TEST_F(AdServiceTest, NothingIsShownDuringALevelAndTheBannerStepsAsideForIt) {
    service->showBanner(AdPosition::Top, BannerType::Smart);
    step();
    ASSERT_NE(service->bannerCardShown(), nullptr);
    EXPECT_TRUE(service->bannerCardShown()->activeSelf());
    EXPECT_GT(service->bannerCardShown()->localPosition.y, 300) << "at the top of the canvas";

    navigation->PushPanel(GameState::GamePlay);
    // The GamePlay panel together with gameOver false is what counts as a running level. Further
    // down, gameOver alone changes and adverts are allowed again with the same panel on top.
    manager->gameOver = false;
    step();
    EXPECT_FALSE(service->mayShowFullScreen());
    EXPECT_FALSE(service->bannerCardShown()->activeSelf());
    service->showRewardedVideo(recorder());
    step();
    // A refused video still reports back, so a caller isn't left waiting for an answer.
    EXPECT_EQ(reported, false);
    EXPECT_EQ(service->fullScreenCard(), nullptr);

    manager->gameOver = true;  // the level has ended: its results come next
    step();
    // Also shows that the refused video didn't start the 60 s spacing.
    EXPECT_TRUE(service->mayShowFullScreen());
    EXPECT_TRUE(service->bannerCardShown()->activeSelf());
}

TEST_F(AdServiceTest, AnInterstitialClosesOnlyAfterTwoSecondsAndTakesEveryTouch) {
    navigation->PushPanel(GameState::Store);
    step();
    bool closed = false;
    service->showInterstitial([&] { closed = true; });
    step();
    // Both taps fall on live store buttons beneath the card. If touches passed through, the first
    // would close the store and the second would start a video, which the checks on the top panel
    // and the log would reveal.
    runner.tap(370, 240);  // the store's close button lies under the card's
    runner.tap(0, -165);   // and so does its video button
    ASSERT_NE(service->fullScreenCard(), nullptr) << "not closable yet";
    EXPECT_FALSE(service->fullScreenCard()->findChild("CloseButton")->activeSelf());
    EXPECT_EQ(top(), GameState::Store);
    wait(2);
    EXPECT_TRUE(service->fullScreenCard()->findChild("CloseButton")->activeSelf());
    // The same corner as the first tap, now that the close button is active.
    runner.tap(360, 230);
    step();
    EXPECT_EQ(service->fullScreenCard(), nullptr);
    EXPECT_TRUE(closed);
    EXPECT_EQ(top(), GameState::Store);
    EXPECT_FALSE(log.contains("rewarded video shown"));
}

TEST_F(AdServiceTest, TheAdvertsShownFollowTheSeedAloneNotTheGamesDraws) {
    // Collects the titles of eight banners in a row. With the flag set it also draws from the
    // engine's generator before each one, which would shift the sequence if the service shared
    // that generator.
    auto titles = [&](bool drawFromTheGame) {
        std::vector<std::string> shown;
        for (int i = 0; i < 8; ++i) {
            if (drawFromTheGame) engine.random().range(0, 100);
            service->showBanner(AdPosition::Top, BannerType::Smart);
            shown.push_back(service->bannerCardShown()->findChild("Title")->getComponent<platform::ui::Label>()->text);
            service->hideBanner();
        }
        return shown;
    };
    const auto first = titles(false);
    // With a single repeated title the comparisons below would prove nothing about the seed.
    EXPECT_GT(std::set<std::string>(first.begin(), first.end()).size(), 1u);
    auto titlesWithSeed = [&](std::uint32_t seed, bool drawFromTheGame) {
        engine.destroy(service->object());
        step();
        // Reassigning the fixture's pointer matters because titles reads service on each call; the
        // old object is already destroyed.
        service = &tamborly::scenes::buildAds(engine, seed);
        step();
        // A newly built service refuses adverts until it is initialised.
        service->initialise();
        return titles(drawFromTheGame);
    };
    // Equality needs the fixture's own service to start from seed 7 as well, with no earlier
    // draws.
    EXPECT_EQ(titlesWithSeed(7, true), first);
    EXPECT_NE(titlesWithSeed(8, false), first);
}

TEST_F(AdServiceTest, TheAdManagersVideosEarn500EachAndShowThePopupEachTime) {
    navigation->PushPanel(GameState::Store);
    step();
    adManager().Rewarded_Show();
    // Long enough for the 15 s video to end and the reward to follow: 500 + 500 = 1000.
    wait(16);
    EXPECT_EQ(balance(), "1000");
    EXPECT_EQ(top(), GameState::StoreCongratulations);
    // No tap is made here, so the popup and the store must give way to the main menu by
    // themselves.
    wait(7);
    EXPECT_EQ(top(), GameState::MainMenu);

    navigation->PushPanel(GameState::Store);
    // Lets the 60 s spacing run out, otherwise the second video would be refused.
    wait(60);
    adManager().Rewarded_Show();
    wait(16);
    EXPECT_EQ(balance(), "1500");
    EXPECT_EQ(top(), GameState::StoreCongratulations);
    EXPECT_EQ(log.count("ads: rewarded video closed, watched to the end"), 2u);
}

TEST_F(AdServiceTest, AVideoClosedEarlyAddsNothingAndLeavesThePanels) {
    navigation->PushPanel(GameState::Store);
    step();
    adManager().Rewarded_Show();
    wait(5);
    runner.tap(265, -195);  // skip
    // Time for a wrongly granted reward to show up before the balance is checked.
    wait(1);
    EXPECT_EQ(service->fullScreenCard(), nullptr);
    EXPECT_EQ(balance(), "500");
    EXPECT_EQ(top(), GameState::Store);
}

// Calls the report by hand, without playing a video, to reach orders of events that are hard to
// stage. Leaving the store early still earns the 500 coins, but the congratulations popup is not
// pushed over the main menu.
TEST_F(AdServiceTest, AVideoReportedTwiceOrLateIsCreditedOnce) {
    struct Case {
        const char* name;
        bool storeClosedFirst;  // the report comes after the player left the store
        GameState topAfter;
    };
    const Case cases[] = {
        {"twice", false, GameState::StoreCongratulations},
        {"late, twice", true, GameState::MainMenu},
    };
    for (const Case& c : cases) {
        // Resetting the balance makes each case expect 1000; the second would otherwise end at
        // 1500.
        engine.store().setString("TotalPlayerCoins", "500");
        navigation->PopMenuToState(GameState::MainMenu);
        navigation->PushPanel(GameState::Store);
        step();
        // Made while the store is still on top, as when a video starts there, and before the late
        // case leaves it.
        auto report = tamborly::rewardOnce(adManager());
        if (c.storeClosedFirst) navigation->PopMenu();
        step();
        report(true, "Tamborly");
        report(true, "Tamborly");
        step();
        EXPECT_EQ(balance(), "1000") << c.name;
        EXPECT_EQ(top(), c.topAfter) << c.name;
    }
}

// The results and their stars are seen whole; the advert comes when the player leaves them.
// A later session (the first one's free level ends aside): the first won level's end shows one.
TEST_F(AdServiceTest, TheInterstitialComesWhenThePlayerLeavesTheResultsNotOverThem) {
    engine.destroy(service->object());  // this store's first run is over: start the next
    step();
    service = &tamborly::scenes::buildAds(engine, 7);
    step();
    service->initialise();
    ASSERT_FALSE(service->firstSession());

    endLevel(5, true, 20);
    wait(3);
    EXPECT_EQ(service->fullScreenCard(), nullptr) << "nothing over the results";
    tapResults("NextButton");
    ASSERT_NE(service->fullScreenCard(), nullptr);
    EXPECT_EQ(top(), GameState::LevelComplete) << "the way out waits for the advert";
    tapResults("NextButton");  // a tap again lands on the card
    wait(tamborly::LocalAdService::kInterstitialClosableAfterSeconds);
    tapAdvertClose();
    EXPECT_EQ(service->fullScreenCard(), nullptr);
    EXPECT_EQ(top(), GameState::SelectionScene);
}

// The house service caps its interstitials: none in the first three level ends of a first
// session, none after a loss or on a retry, three minutes of play between two.
TEST_F(AdServiceTest, InterstitialsAtLevelEndsAreCappedAsAFairNetworkCapsThem) {
    ASSERT_TRUE(service->firstSession());
    struct Case {
        int level;
        bool won;
        const char* button;
        bool advert;
        const char* why;
    };
    const Case cases[] = {
        {5, false, "RestartButton", false, "first level end of a first session"},
        {5, true, "NextButton", false, "second"},
        {6, true, "NextButton", false, "third"},
        {7, false, "RestartButton", false, "a lost level"},
        {7, true, "NextButton", false, "a retried level, won"},
        {8, true, "RestartButton", false, "the player starts the same level again"},
        {9, true, "NextButton", true, "a new level won, the first of the session"},
        {10, true, "NextButton", false, "100 s of play since the last"},
        {12, true, "MainMenuButton", true, "200 s of play since the last"},  // not 11, whose win opens a kitchen and tells it over the results
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        endLevel(c.level, c.won, 100);
        tapResults(c.button);
        step(2);
        EXPECT_EQ(service->fullScreenCard() != nullptr, c.advert);
        if (service->fullScreenCard()) {
            wait(tamborly::LocalAdService::kInterstitialClosableAfterSeconds);
            tapAdvertClose();
        }
        EXPECT_NE(top(), GameState::LevelComplete) << "the way out is taken";
    }
}

}  // namespace
