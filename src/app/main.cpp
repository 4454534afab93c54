// main.cpp - the program: flags, then one run of the game.
#include "app/CommandLine.hpp"
#include "app/Game.hpp"

#ifndef __EMSCRIPTEN__

int main(int argc, char** argv) {
    const auto parsed = tamborly::app::parseCommandLine(argc, argv);
    if (!parsed.options) return parsed.exitCode;
    return tamborly::app::run(*parsed.options);
}

#else

// In the browser the page owns the loop: the game runs one frame per animation frame, once
// the kept progress has been read in from the browser's storage.
#include "bot/Sight.hpp"
#include "platform/assets.hpp"
#include "platform/log.hpp"
#include "platform/settings_store.hpp"
#include "platform/web_storage.hpp"

#include <emscripten.h>
#include <emscripten/html5.h>

#include <nlohmann/json.hpp>

#include <memory>
#include <string>

namespace {

constexpr const char* kKeptFolder = "/progress";

std::unique_ptr<tamborly::app::Game> game;
bool started = false;

void stop() {
    emscripten_cancel_main_loop();
    game.reset();
}

void runFrame() {
    if (!started) {
        started = true;
        // Started inside the loop, so the renderer finds a loop to time to the display.
        if (!game->start()) {
            platform::log::error("the game cannot run in this browser");
            stop();
            return;
        }
    }
    if (game->frame()) return;
    game->finish();
    stop();
}

// A hidden page may never be shown again: what is pending is committed, and so written out.
EM_BOOL onVisibilityChange(int, const EmscriptenVisibilityChangeEvent* event, void*) {
    if (event->hidden && game && started) game->engine().store().save();
    return EM_FALSE;
}

}  // namespace

// The stored text under `key` ("" when absent), for the page and its test.
extern "C" EMSCRIPTEN_KEEPALIVE const char* tamborly_stored_text(const char* key) {
    static std::string text;
    text = game && started ? game->engine().store().getString(key) : std::string();
    return text.c_str();
}

// What the bot would see of the kitchen, as JSON in canvas pixels ("{}" with no kitchen on
// screen), so that the page's test can find where to touch.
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
    for (const auto& patty : sight->patties) json["patties"].push_back(point(patty, "ready", patty.doneness == tamborly::bot::Meat::Doneness::Ready));
    json["burgerBox"] = point(sight->burgerBox);
    json["pattyBox"] = point(sight->pattyBox);
    text = json.dump();
    return text.c_str();
}

int main(int argc, char** argv) {
    const auto parsed = tamborly::app::parseCommandLine(argc, argv);
    if (!parsed.options) return parsed.exitCode;
    tamborly::app::Options options = *parsed.options;
    if (options.store.empty()) options.store = std::string(kKeptFolder) + "/progress.db";
    platform::log::setUp();
    platform::assets::setRoot("/assets");  // where the page's data package puts them
    game = std::make_unique<tamborly::app::Game>(options);
    emscripten_set_visibilitychange_callback(nullptr, EM_FALSE, onVisibilityChange);
    platform::web::loadKeptFolder(kKeptFolder, [] { emscripten_set_main_loop(runFrame, 0, EM_FALSE); });
    return 0;
}

#endif
