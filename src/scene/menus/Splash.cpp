// Splash.cpp - the splash scene: the logo animation, then the main scene 2 s later.
#include "scene/MenuPanels.hpp"
#include "scene/menus/MenuParts.hpp"

#include "menus/LogoScript.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/tween.hpp"

namespace tamborly::scenes {

namespace {

using platform::SceneObject;
using platform::text::tr;
using platform::text::verbatim;
using parts::boxed;
using parts::child;
using menus::pictureChild;
using menus::label;
using menus::to;
using menus::kLight;

// Builds one Splash object that holds LogoScript and the audio source, with the background and the
// logo as its children. The two tweens are not chained: the fade takes 0.2 s and the drop 0.8 s,
// and each calls a LogoScript sound method by name when it finishes.
void buildSplash(platform::Engine& engine) {
    SceneObject& root = engine.createObject("UIRoot");
    root.localScale = platform::ui::uiRootScale();
    SceneObject& splash = child(root, "Splash");
    auto& logoScript = splash.addComponent<LogoScript>();
    logoScript.slidein = platform::audio::AudioClip{"sounds/whoosh.ogg"};
    logoScript.haha = platform::audio::AudioClip{"sounds/popup.ogg"};
    splash.addComponent<platform::audio::AudioSource>();

    // The animation: the backdrop fades in (then the slide-in sound), the logo drops into
    // place (then the laugh).
    auto& fade = pictureChild(splash, "Background", {}, "menu_background", 0).addComponent<platform::ui::AlphaTween>();
    fade.from = 0;
    fade.to = 1;
    fade.duration = 0.2f;
    // Both tweens use unscaled time, so a time scale left at 0 or slowed cannot hold up the
    // splash.
    fade.clock = platform::ui::TweenClock::Unscaled;
    fade.onFinished = to(splash, "playSlideIn");
    // The logo is created at the height the drop starts from, so it does not appear in its final
    // place before the tween first moves it.
    SceneObject& logo = pictureChild(splash, "Logo", {0, 600, 0}, "logo", 1);
    // As a child of the logo the title falls with it and ends at 40 - 104 = -64.
    boxed(label(logo, "Title", {0, -104, 0}, tr("TAMBORLY"), 44, 2, parts::kDeepInk), 400, 60);
    auto& drop = logo.addComponent<platform::ui::PositionTween>();
    drop.from = {0, 600, 0};
    drop.to = {0, 40, 0};
    drop.duration = 0.8f;
    drop.clock = platform::ui::TweenClock::Unscaled;
    drop.curve = platform::ui::TweenCurve::EaseOut;
    drop.onFinished = to(splash, "playHaha");
}

}  // namespace

void registerSplash(platform::Engine& engine) { engine.registerScene(SplashScene, buildSplash); }

}  // namespace tamborly::scenes
