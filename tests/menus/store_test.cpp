// The store's rewarded video (watched: 500 coins, shown on the main menu under it, the store
// closed and the congratulation popup, which fades at 5 s and is gone at 6 s; skipped: nothing), its close button, and the
// rate-us panel: stars, the store page or the feedback mail, with the mail's parts escaped.
#include "ads/ads_fixture.hpp"
#include "menus/MainMenuPanel.hpp"
#include "menus/RateScript.hpp"
#include "menus/Shop.hpp"
#include "platform/ui/tween.hpp"
#include "platform/ui/widget.hpp"

#include <string>
#include <vector>

namespace {

using tamborly::GameState;
using tamborly::RateScript;
using tamborly::Shop;
using tamborly::testing::AdsSceneTest;

// Canvas points of the panels' buttons.
constexpr float kWatch[] = {0, -165};
// Each point is x, then y, with y growing upwards, as runner.tap takes them. kSkip lies on the
// video's card, so it is of use only while a video shows.
constexpr float kStoreClose[] = {370, 240};
constexpr float kSkip[] = {265, -195};
constexpr float kRate[] = {125, -115};
constexpr float kNotNow[] = {-125, -115};
// The stars stand 90 apart around the third: rating 1 is at -180, 3 at 0 and 5 at 180.
float starX(int rating) { return 90.0f * (rating - 3); }

const std::string kStorePageLink = "https://store.tamborly.org/details?id=org.tamborly.game";
// Only the texts of subject and body are escaped, a space as %20 and the closing newline as %0a;
// the ?, & and = that part the fields stay plain.
const std::string kMailLink =
    "mailto:feedback@tamborly.org?subject=Deficiencies%20in%20Tamborly%20"
    "&body=Hello%21%20Following%20is%20what%20I%20think%20can%20improve%20the%20game%20%0a";

class StoreTest : public AdsSceneTest {
protected:
    void openStore() {
        navigation->PushPanel(GameState::Store);
        step();
    }
    bool linkOpened(const std::string& link) const { return log.contains("link not opened (no opener): " + link); }
};

TEST_F(StoreTest, TheStoreShowsTheStoredTotal) {
    engine.store().setString("TotalPlayerCoins", "1234");
    openStore();
    Shop* shop = shownPanel<Shop>(GameState::Store);
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(shop->totalEarnedLabel->text, "1234");
}

TEST_F(StoreTest, AWatchedVideoPays500ClosesTheStoreAndShowsAPopupThatClosesItself) {
    openStore();
    // The panel is fetched once, while the store lies over it, and its label is read again after
    // the video. The 1000 must therefore appear on the menu already there, not on one built anew.
    const auto* menu = shownPanel<tamborly::MainMenuPanel>(GameState::MainMenu);
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->totalEarnedLabel->text, "500");
    runner.tap(kWatch[0], kWatch[1]);
    wait(15.2);
    EXPECT_EQ(balance(), "1000");
    EXPECT_EQ(menu->totalEarnedLabel->text, "1000") << "the main menu under the popups shows the new balance";
    EXPECT_EQ(navigation->navigationStack, (std::vector<GameState>{GameState::MainMenu, GameState::StoreCongratulations}));

    auto* popup = shownPanel<tamborly::BasePanel>(GameState::StoreCongratulations);
    ASSERT_NE(popup, nullptr);
    auto* fade = popup->object().getComponent<platform::ui::AlphaTween>();
    // The waits add up to 4.5, 5.1 and 5.9 seconds. For the fade to be off, on and then finished
    // at 6 s, the popup must already have been up for between 0.1 and 0.5 s when the 15.2 s wait
    // ended.
    wait(4.5);
    EXPECT_FALSE(fade->enabled()) << "still fully shown before 5 s";
    wait(0.6);
    EXPECT_TRUE(fade->enabled());
    EXPECT_GT(fade->factor(), 0.0f);
    wait(0.8);
    EXPECT_EQ(top(), GameState::MainMenu);
    EXPECT_EQ(shownPanel<tamborly::BasePanel>(GameState::StoreCongratulations), nullptr);
}

TEST_F(StoreTest, ASkippedVideoPaysNothingAndLeavesTheStoreOpen) {
    openStore();
    runner.tap(kWatch[0], kWatch[1]);
    wait(4);
    runner.tap(kSkip[0], kSkip[1]);
    // Longer than a whole video, which has paid within 15.2 s in the test above, so a payment that
    // came late in spite of the skip would show in the balance.
    wait(20);
    EXPECT_EQ(balance(), "500");
    EXPECT_EQ(top(), GameState::Store);
    EXPECT_NE(shownPanel<Shop>(GameState::Store), nullptr);
}

TEST_F(StoreTest, TheCloseButtonClosesTheStore) {
    openStore();
    runner.tap(kStoreClose[0], kStoreClose[1]);
    step();
    EXPECT_EQ(top(), GameState::MainMenu);
}

TEST_F(StoreTest, TheRatingChosenDecidesBetweenTheStorePageAndTheMail) {
    struct Case {
        std::vector<int> taps;
        int fullStars;  // shown after the taps
        const std::string* link;
    };
    // With no tap the panel's preset single star counts. 4 then 2 shows that the last tap decides
    // and that stars go out again. 2 and 3 lie on either side of the border between the mail and
    // the store page.
    const Case cases[] = {
        {{}, 1, &kMailLink},
        {{4, 2}, 2, &kMailLink},
        {{3}, 3, &kStorePageLink},
        {{1, 5}, 5, &kStorePageLink},
    };
    for (const Case& c : cases) {
        // A capture for each case, so the count of one link below does not take in the lines of
        // the cases before. No opener is set, and the log line stands for the link being opened.
        tamborly::testing::LogCapture links;
        navigation->PushPanel(GameState::RateUs);
        step();
        auto* rate = shownPanel<RateScript>(GameState::RateUs);
        ASSERT_NE(rate, nullptr);
        for (int rating : c.taps) runner.tap(starX(rating), 0);
        int full = 0;
        for (const auto& star : rate->stars) full += star->getComponent<platform::ui::Widget>()->pictureName == "star_filled";
        EXPECT_EQ(full, c.fullStars);
        EXPECT_EQ(rate->currentStars, c.taps.empty() ? 1 : c.taps.back());
        runner.tap(kRate[0], kRate[1]);
        step();
        EXPECT_EQ(top(), GameState::MainMenu);
        EXPECT_TRUE(links.contains("link not opened (no opener): " + *c.link)) << "after taps ending in " << c.fullStars;
        EXPECT_EQ(links.count("link not opened"), 1u);
    }
}

TEST_F(StoreTest, NotNowClosesTheRatingWithoutALink) {
    navigation->PushPanel(GameState::RateUs);
    step();
    // Five stars would lead to the store page if RATE were tapped, so a silent log shows that the
    // choice is dropped.
    runner.tap(starX(5), 0);
    runner.tap(kNotNow[0], kNotNow[1]);
    step();
    EXPECT_EQ(top(), GameState::MainMenu);
    EXPECT_FALSE(log.contains("link not opened"));
}

TEST(MyEscapeURL, EncodesSpacesControlsReservedAndNonAsciiBytes) {
    // Escapes are two lower-case hex digits for each byte: the é is two bytes in UTF-8 and becomes
    // %c3%a9, and a tab keeps its leading zero as %09. The last row holds the signs that pass
    // through unchanged.
    const std::pair<std::string, std::string> cases[] = {
        {"Deficiencies in Tamborly ", "Deficiencies%20in%20Tamborly%20"},
        {"game \n", "game%20%0a"},
        {"a@b&c;d:e<f>g=h?i\"j'k/l\\m!n#o%p+q$r,s{t}u|v^w[x]y`z", "a%40b%26c%3bd%3ae%3cf%3eg%3dh%3fi%22j%27k%2fl%5cm%21n%23o%25p%2bq%24r%2cs%7bt%7du%7cv%5ew%5bx%5dy%60z"},
        {"caf\xc3\xa9\x7f\t", "caf%c3%a9%7f%09"},
        {"~-_.()*AZaz09", "~-_.()*AZaz09"},
    };
    for (const auto& [text, escaped] : cases) EXPECT_EQ(RateScript::MyEscapeURL(text), escaped) << text;
}


TEST_F(StoreTest, WithinAMinuteOfAnAdvertWatchCountsDownToTheNextVideoAndShakesWhenTapped) {
    openStore();
    Shop* shop = shownPanel<Shop>(GameState::Store);
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(shop->watchLabel->text, "WATCH");
    runner.tap(kWatch[0], kWatch[1]);
    wait(3);
    runner.tap(kSkip[0], kSkip[1]);  // the store stays open; the next video is a minute away
    // The minute counts from the skip and is rounded up: 58.5 s left reads 0:59, and 10 s later
    // 48.5 reads 0:49. After the 39 s wait 9.5 reads 0:10, and one second more gives 0:09.
    wait(1.5);
    EXPECT_EQ(shop->watchLabel->text, "READY IN 0:59");
    wait(10);
    EXPECT_EQ(shop->watchLabel->text, "READY IN 0:49");
    platform::SceneObject& watch = *shop->watchLabel->object().parent();
    // Taken before the tap, as the shake moves the button itself; the same value later shows that
    // it came back to its place.
    const platform::Vec3 rest = watch.localPosition;
    runner.tap(kWatch[0], kWatch[1]);
    EXPECT_NE(watch.localPosition.x, rest.x) << "the tap is answered: the button shakes";
    step();
    EXPECT_EQ(service->fullScreenCard(), nullptr) << "no video asked for that would be refused";
    wait(39);
    EXPECT_EQ(shop->watchLabel->text, "READY IN 0:10") << "two digits of seconds, never three";
    wait(1);
    EXPECT_EQ(shop->watchLabel->text, "READY IN 0:09");
    wait(10);
    EXPECT_EQ(watch.localPosition, rest);
    EXPECT_EQ(shop->watchLabel->text, "WATCH");
    runner.tap(kWatch[0], kWatch[1]);
    step();
    EXPECT_NE(service->fullScreenCard(), nullptr);
}
}  // namespace
