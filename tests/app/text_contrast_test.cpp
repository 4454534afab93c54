// Every text a player reads on the buttons, the HUD and the screens around the kitchen stands
// out from what lies behind it: a contrast of at least 4.5:1, measured on the drawn pixels. A
// text's pixels are found by drawing the screen with and without it; its contrast is that of
// its glyphs' colour against what those pixels show without it, taken at the weakest tenth of
// them (a glyph over a highlight of its button counts). The coin count's digit pictures are
// measured the same way. Each screen is reached by taps; the table of every ratio is written
// beside the test (text-contrast.md).
#include "app/Game.hpp"
#include "app/GameWideState.hpp"
#include "platform/log.hpp"
#include "platform/sdl/offscreen_canvas.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/label.hpp"
#include "platform/ui/widget.hpp"
#include "menus/Messages.hpp"
#include "platform/settings_store.hpp"
#include "state/Kitchens.hpp"
#include "state/StoredKeys.hpp"
#include "support/contrast.hpp"
#include "support/whole_game.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace {

using platform::SceneObject;
using platform::sdl::Rgba;

using tamborly::testing::contrast;

int distance(Rgba a, Rgba b) { return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b); }

constexpr int kWidth = 1280, kHeight = 720;

struct Frame {
    std::vector<Rgba> pixels;
    Rgba at(int x, int y) const { return pixels[static_cast<std::size_t>(y * kWidth + x)]; }
};

class TextContrast : public ::testing::Test {
protected:
    TextContrast() {
        tamborly::app::resetGameWideState();
        platform::log::setQuiet(true);
    }
    platform::Engine& engine() { return game.engine(); }
    void seconds(double s) { tamborly::testing::runSeconds(game, s); }
    void tap(std::string_view root, std::string_view name) { tamborly::testing::tapReachable(game, root, name, 0.8); }
    Frame draw() {
        canvas->render(engine());
        Frame frame;
        frame.pixels.reserve(kWidth * kHeight);
        for (int y = 0; y < kHeight; ++y) {
            for (int x = 0; x < kWidth; ++x) frame.pixels.push_back(canvas->pixel(x, y));
        }
        return frame;
    }
    SceneObject* named(std::string_view name) {
        for (const auto& o : engine().objects()) {
            if (o->name == name && o->activeInHierarchy() && !o->isBeingDestroyed()) return o.get();
        }
        return nullptr;
    }

    // The weakest tenth of a drawn text's glyph pixels against what lies behind them; 0 when
    // the text leaves no pixel of its own (covered, or off the canvas).
    double measure(const Frame& shown, platform::ui::Drawable& text) {
        text.setEnabled(false);
        const Frame behind = draw();
        text.setEnabled(true);
        std::vector<std::pair<int, int>> drawn;
        std::map<std::tuple<int, int, int>, int> colours;  // the glyphs' colours, in steps of 16
        for (int y = 0; y < kHeight; ++y) {
            for (int x = 0; x < kWidth; ++x) {
                if (distance(shown.at(x, y), behind.at(x, y)) < 24) continue;
                drawn.emplace_back(x, y);
                const Rgba p = shown.at(x, y);
                ++colours[{p.r / 16, p.g / 16, p.b / 16}];
            }
        }
        if (drawn.empty()) return 0;
        // The glyphs' colour: of the colours that make up a good share of the text, the one that
        // stands out most (a digit picture's fill, not its outline).
        std::tuple<int, int, int> glyph{};
        double best = -1;
        for (const auto& [colour, count] : colours) {
            if (count * 100 < static_cast<int>(drawn.size()) * 15) continue;
            const auto [r, g, b] = colour;
            const Rgba centre{static_cast<std::uint8_t>(r * 16 + 8), static_cast<std::uint8_t>(g * 16 + 8), static_cast<std::uint8_t>(b * 16 + 8), 255};
            double sum = 0;
            int n = 0;
            for (const auto& [x, y] : drawn) {
                if (distance(shown.at(x, y), centre) < 30) {
                    sum += contrast(shown.at(x, y), behind.at(x, y));
                    ++n;
                }
            }
            if (n > 0 && sum / n > best) {
                best = sum / n;
                glyph = colour;
            }
        }
        std::vector<double> ratios;
        for (const auto& [x, y] : drawn) {
            const Rgba p = shown.at(x, y);
            if (std::tuple<int, int, int>{p.r / 16, p.g / 16, p.b / 16} != glyph) continue;  // an edge, blended
            ratios.push_back(contrast(p, behind.at(x, y)));
        }
        std::sort(ratios.begin(), ratios.end());
        return ratios[ratios.size() / 10];
    }

    // The box, in canvas pixels from the top left, of the pixels `drawn` adds to the frame.
    struct PixelBox {
        int left = kWidth, right = -1, top = kHeight, bottom = -1;
    };
    PixelBox drawnBox(platform::ui::Drawable& drawn) {
        const Frame shown = draw();
        drawn.setEnabled(false);
        const Frame behind = draw();
        drawn.setEnabled(true);
        PixelBox box;
        for (int y = 0; y < kHeight; ++y) {
            for (int x = 0; x < kWidth; ++x) {
                if (distance(shown.at(x, y), behind.at(x, y)) < 24) continue;
                box = {std::min(box.left, x), std::max(box.right, x), std::min(box.top, y), std::max(box.bottom, y)};
            }
        }
        return box;
    }
    static PixelBox widgetBox(const SceneObject& object) {
        const auto& w = *object.getComponent<platform::ui::Widget>();
        const platform::Vec3 a = platform::ui::worldToCanvas(object.toWorld({-w.width / 2, w.height / 2, 0}));
        const platform::Vec3 b = platform::ui::worldToCanvas(object.toWorld({w.width / 2, -w.height / 2, 0}));
        return {static_cast<int>(a.x + kWidth / 2), static_cast<int>(b.x + kWidth / 2), static_cast<int>(kHeight / 2 - a.y), static_cast<int>(kHeight / 2 - b.y)};
    }

    // Every text under the screen's root (and, when given, the digits of the coin count).
    void measureScreen(const std::string& screen, std::string_view rootName, bool coinDigits = false) {
        SceneObject* root = named(rootName);
        ASSERT_NE(root, nullptr) << screen << ": no '" << rootName << "'";
        const Frame shown = draw();
        std::vector<std::pair<std::string, platform::ui::Drawable*>> texts;
        for (const auto& o : engine().objects()) {
            if (!o->activeInHierarchy() || o->isBeingDestroyed() || !o->isDescendantOf(*root)) continue;
            auto* label = o->getComponent<platform::ui::Label>();
            if (label && label->isActiveAndEnabled() && !label->text.empty()) texts.emplace_back(o->parent()->name + "/" + o->name + " \"" + label->text + "\"", label);
        }
        if (coinDigits) {
            for (const char* digit : {"Digit0", "Digit1", "Digit2"}) {
                if (SceneObject* shownDigit = named(digit)) texts.emplace_back(std::string("CoinCounter/") + digit, shownDigit->getComponent<platform::ui::Widget>());
            }
        }
        for (const auto& [name, text] : texts) {
            const double ratio = measure(shown, *text);
            if (ratio == 0) continue;  // drawn under something else: not seen
            rows.push_back({screen, name, ratio});
            EXPECT_GE(ratio, 4.5) << screen << ": " << name;
        }
    }

    struct Row {
        std::string screen, text;
        double ratio;
    };
    std::vector<Row> rows;

    void writeTable() {
        std::ofstream table(std::filesystem::current_path() / "text-contrast.md");
        table << "| screen | text | contrast |\n|---|---|---|\n";
        for (const Row& row : rows) table << "| " << row.screen << " | " << row.text << " | " << std::round(row.ratio * 100) / 100 << ":1 |\n";
    }

    tamborly::app::Game game{tamborly::testing::headlessRun()};
    std::unique_ptr<platform::sdl::OffscreenCanvas> canvas = platform::sdl::OffscreenCanvas::create();
};

TEST_F(TextContrast, EveryButtonAndHudTextStandsOutFromWhatLiesBehindIt) {
    ASSERT_NE(canvas, nullptr);
    ASSERT_TRUE(game.start());
    seconds(3.5);
    measureScreen("main menu", "MainMenuPanel");
    tap("MainMenuPanel", "QuitButton");
    measureScreen("quit?", "QuitPopup");
    tap("QuitPopup", "StayButton");
    tap("MainMenuPanel", "OptionsButton");
    measureScreen("options", "OptionPanel");
    tap("OptionPanel", "OkButton");
    tap("MainMenuPanel", "DailyBonusButton");
    measureScreen("daily bonus", "DailyBonus");
    tap("DailyBonus", "OkButton");
    tap("MainMenuPanel", "StoreButton");
    measureScreen("store", "Store");
    tap("Store", "CloseButton");
    tap("MainMenuPanel", "FeedbackButton");
    measureScreen("rate us", "RateUs");
    tap("RateUs", "NotNowButton");
    {
        // Every look a kitchen's card has: in use, USE (orange), BUY (green), locked (grey).
        platform::SettingsStore& store = engine().store();
        const std::string coins = store.getString(tamborly::keys::TotalPlayerCoins);
        store.setString(tamborly::keys::TotalPlayerCoins, "9999");
        store.setInt(tamborly::keys::KitchenOwned(1), 1);
        store.setInt(tamborly::keys::LevelLockStatus(11), 1);
        store.setInt(tamborly::keys::LevelLockStatus(21), 1);  // the night diner is open
        tap("MainMenuPanel", "KitchensButton");
        measureScreen("kitchens", "KitchensPanel");
        tap("KitchensPanel", "CloseButton");
        store.setInt(tamborly::keys::LevelLockStatus(21), 0);
        store.setInt(tamborly::keys::LevelLockStatus(11), 0);
        store.setInt(tamborly::keys::KitchenOwned(1), 0);
        store.setString(tamborly::keys::TotalPlayerCoins, coins);
    }

    tap("MainMenuPanel", "PlayButton");
    measureScreen("level grid", "SelectionScreen");
    tap("SelectionScreen", "GridButton");  // level 1's tile
    seconds(0.5);
    measureScreen("goal", "GoalPopUp");
    seconds(6);  // the goal's dark layer has gone
    measureScreen("level 1 with its lessons", "GamePlay", true);
    tap("FirstLevelGuide", "SkipButton");
    seconds(5);
    measureScreen("level 1 HUD", "GamePlay", true);
    for (int kitchen = 1; kitchen <= tamborly::kitchens::kLastKitchen; ++kitchen) {  // the HUD over every kitchen's wall
        engine().store().setInt(tamborly::keys::KitchenOwned(kitchen), 1);
        engine().store().setInt(tamborly::keys::KitchenInUse, kitchen);
        engine().broadcast(tamborly::messages::menus::ShowKitchen);
        seconds(0.2);
        measureScreen("level 1 HUD, kitchen " + std::to_string(kitchen + 1), "GamePlay", true);
    }
    engine().store().setInt(tamborly::keys::KitchenInUse, 0);
    engine().broadcast(tamborly::messages::menus::ShowKitchen);
    tap("Hud", "UpgradesButton");
    seconds(0.5);
    tap("SAUSAGE PANS", "UpgradeButton");  // grey: it says why
    measureScreen("upgrades", "kitchenPanel");
    tap("DRINK CUPS", "UpgradeButton");
    measureScreen("buy?", "ConfirmPurchase");
    tap("ConfirmPurchase", "CancelButton");
    tap("kitchenPanel", "CloseButton");
    engine().input().pressKey(platform::Key::Back);
    seconds(0.8);
    measureScreen("pause", "PauseMenu");
    tap("PauseMenu", "MainMenuButton");
    measureScreen("leave level?", "LeaveLevelPopup");
    tap("LeaveLevelPopup", "StayButton");
    tap("PauseMenu", "ResumeButton");
    for (double end = engine().time().unscaledTime + 200; !named("LevelCompletePanel") && engine().time().unscaledTime < end;) game.frame();
    seconds(2.5);
    measureScreen("results", "LevelCompletePanel");
    writeTable();
    EXPECT_GT(rows.size(), 40u) << "the screens' texts were not found";
}

// The largest numbers fit where they are shown: ten digits of coins stay clear of the plate's
// coin, a four-digit experience level stays on its plate; and the pendant lamps that used to
// peek out between the HUD's pills are gone.
TEST_F(TextContrast, LargeNumbersFitTheirPlatesAndNothingPeeksOutBehindTheHud) {
    ASSERT_NE(canvas, nullptr);
    ASSERT_TRUE(game.start());
    engine().store().setString(tamborly::keys::TotalPlayerCoins, "2147483647");
    engine().store().setInt(tamborly::keys::PlayerXpLevel, 1234);
    seconds(3.5);
    SceneObject* menu = named("MainMenuPanel");
    ASSERT_NE(menu, nullptr);
    SceneObject* total = menu->findChild("CoinPlate")->findChild("Total");
    ASSERT_EQ(total->getComponent<platform::ui::Label>()->text, "2147483647");
    const PixelBox digits = drawnBox(*total->getComponent<platform::ui::Label>());
    const PixelBox plate = widgetBox(*total->parent());
    const int coinRight = plate.left + static_cast<int>((plate.right - plate.left) * 56.0f / 220.0f);  // the coin's right edge on the art
    EXPECT_GT(digits.left, coinRight + 4) << "ten digits touch the coin";
    EXPECT_LT(digits.right, plate.right) << "or run off the plate";

    tap("MainMenuPanel", "PlayButton");
    tap("SelectionScreen", "GridButton");
    tap("FirstLevelGuide", "SkipButton");
    seconds(6);
    SceneObject* level = named("LevelPlate");
    ASSERT_NE(level, nullptr);
    auto& number = *level->findChild("Level")->getComponent<platform::ui::Label>();
    ASSERT_EQ(number.text, "1234");
    const PixelBox drawn = drawnBox(number), room = widgetBox(*level);
    EXPECT_GE(drawn.left, room.left);
    EXPECT_LE(drawn.right, room.right) << "a four-digit level runs off its plate";

    const Frame hud = draw();
    int lampYellow = 0;  // the lamps' #ffd23f, in the strip behind the HUD
    for (int y = 0; y < 70; ++y) {
        for (int x = 0; x < kWidth; ++x) lampYellow += distance(hud.at(x, y), {0xff, 0xd2, 0x3f, 255}) < 12;
    }
    EXPECT_EQ(lampYellow, 0) << "something of the lamps shows behind the HUD";
}

}  // namespace
