// main.cpp - the program: flags, then one run of the game.
#include "app/CommandLine.hpp"
#include "app/Game.hpp"
#include "platform/catalogue.hpp"

#ifndef __EMSCRIPTEN__

int main(int argc, char** argv) {
    const auto parsed = tamborly::app::parseCommandLine(argc, argv);
    if (!parsed.options) return parsed.exitCode;
    return tamborly::app::run(*parsed.options);
}

#else

// In the browser the page owns the loop: the game runs one frame per animation frame, once
// the kept progress has been read in from the browser's storage.
#include "app/FrameWorkMeter.hpp"
#include "bot/Sight.hpp"
#include "platform/assets.hpp"
#include "platform/log.hpp"
#include "platform/settings_store.hpp"
#include "platform/web_storage.hpp"
#include "platform/messages.hpp"

#include <emscripten.h>

#include <nlohmann/json.hpp>

#include <memory>
#include <string>

namespace {

constexpr const char* kKeptFolder = "/progress";

std::unique_ptr<tamborly::app::Game> game;
bool started = false;
tamborly::app::FrameWorkMeter frameWork;

void stop() {
    emscripten_cancel_main_loop();
    game.reset();
}

void runFrame() {
    const bool first = !started;
    if (first) {
        started = true;
        // Started inside the loop, so the renderer finds a loop to time to the display.
        if (!game->start()) {
            platform::log::error("the game cannot run in this browser");
            stop();
            return;
        }
    }
    const double from = emscripten_get_now();
    const bool goesOn = game->frame();
    frameWork.record(emscripten_get_now() - from);
    if (first) EM_ASM(if (Module.onFirstFrame) Module.onFirstFrame());  // the page's loading picture goes
    if (goesOn) return;
    game->finish();
    stop();
}

}  // namespace

// The page is hidden (another app, the screen off): a level pauses as on a lost focus, at
// once, since no frame runs while the page is hidden. It may never be shown again, so what is
// pending is committed, and so written out. Called by the page: SDL keeps the browser's one
// visibility callback for itself.
extern "C" EMSCRIPTEN_KEEPALIVE void tamborly_page_hidden() {
    if (!game || !started) return;
    game->engine().broadcast(platform::messages::platform::onFocusLost);
    game->engine().store().save();
}

// The page turned upright (portrait, 1) or sideways again (0): upright, a level being played
// pauses at once and no level runs (the page shows the turn-the-phone picture over it);
// sideways again, a paused level waits for a tap on its pause menu.
extern "C" EMSCRIPTEN_KEEPALIVE void tamborly_page_turned(int portrait) {
    if (!game) return;
    game->engine().input().setPortrait(portrait != 0);
}

// The stored text under `key` ("" when absent), for the page and its test.
extern "C" EMSCRIPTEN_KEEPALIVE const char* tamborly_stored_text(const char* key) {
    static std::string text;
    text = game && started ? game->engine().store().getString(key) : std::string();
    return text.c_str();
}

// The stored integer under `key` (0 when absent), for the page's test.
extern "C" EMSCRIPTEN_KEEPALIVE int tamborly_stored_number(const char* key) { return game && started ? game->engine().store().getInt(key) : 0; }

// The language the game's texts and voices are in ("de"), for the page's test.
extern "C" EMSCRIPTEN_KEEPALIVE const char* tamborly_language() { return platform::text::language().c_str(); }

// The game's own work per frame since the last call, as JSON: {"frames":N,"medianMs":M,"p95Ms":P}.
extern "C" EMSCRIPTEN_KEEPALIVE const char* tamborly_frame_work() {
    static std::string text;
    const auto summary = frameWork.takeSummary();
    text = nlohmann::json{{"frames", summary.frames}, {"medianMs", summary.medianMs}, {"p95Ms", summary.p95Ms}}.dump();
    return text.c_str();
}

// What the bot would see of the kitchen, as JSON in canvas pixels ("{}" with no kitchen on
// screen), so that the page's test can find where to touch; "covered" when a menu or popup
// lies over it, "frozen" while game time stands still.
extern "C" EMSCRIPTEN_KEEPALIVE const char* tamborly_kitchen_sight() {
    static std::string text;
    const auto sight = game && started ? tamborly::bot::lookAtKitchen(game->engine()) : std::nullopt;
    if (!sight) return "{}";
    const auto point = [](const tamborly::bot::Seen& seen, const char* key = nullptr, nlohmann::json value = {}) {
        nlohmann::json made{{"x", seen.at.x}, {"y", seen.at.y}};
        if (key) made[key] = std::move(value);
        return made;
    };
    nlohmann::json json{{"orders", nlohmann::json::array()}, {"burgers", nlohmann::json::array()}, {"patties", nlohmann::json::array()}};
    for (const auto& order : sight->orders) json["orders"].push_back(point(order, "kind", order.kind));
    for (const auto& bun : sight->burgers) json["burgers"].push_back(point(bun, "tag", bun.tag));
    json["cups"] = nlohmann::json::array();  // full, ready for a finger
    for (const auto& cup : sight->cups) json["cups"].push_back(point(cup));
    json["coinPiles"] = nlohmann::json::array();
    for (const auto& pile : sight->coinPiles) json["coinPiles"].push_back(point(pile));
    // Ready for a finger: the sight calls meat ready once its raw picture has faded, a fade step
    // before the meat itself takes touches.
    for (const auto& patty : sight->patties) {
        json["patties"].push_back(point(patty, "ready", patty.doneness == tamborly::bot::Meat::Doneness::Ready && patty.touchable));
    }
    json["burgerBox"] = point(sight->burgerBox);
    json["pattyBox"] = point(sight->pattyBox);
    json["covered"] = !sight->uncovered;
    json["frozen"] = game->engine().time().timeScale == 0;
    text = json.dump();
    return text.c_str();
}

int main(int argc, char** argv) {
    const auto parsed = tamborly::app::parseCommandLine(argc, argv);
    if (!parsed.options) return parsed.exitCode;
    tamborly::app::Options options = *parsed.options;
    if (options.store.empty()) options.store = std::string(kKeptFolder) + "/progress.db";
    platform::log::setUp({}, options.verbose);
    platform::assets::setRoot("/assets");  // where the page's data package puts them
    // Storage that could not be read is never written over: the game then keeps nothing.
    platform::web::loadKeptFolder(kKeptFolder, [options](bool read) mutable {
        if (!read) options.store = ":memory:";
        game = std::make_unique<tamborly::app::Game>(options);
        emscripten_set_main_loop(runFrame, 0, EM_FALSE);
    });
    return 0;
}

#endif
