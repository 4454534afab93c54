// SceneParts.hpp - the building blocks scene data is made of: child objects, pictures,
// labels, buttons and touch blockers, so every template builds them the same way.
#pragma once

#include "platform/math.hpp"
#include "platform/scene_object.hpp"
#include "platform/ui/handler.hpp"
#include "platform/ui/label.hpp"
#include "platform/ui/widget.hpp"

#include <string>
#include <string_view>

namespace tamborly::scenes {

namespace parts {

using platform::text::tr;
using platform::text::verbatim;

inline constexpr platform::Color kInk{0.353f, 0.227f, 0.133f, 1};  // the outline brown
inline constexpr platform::Color kLight{1, 1, 1, 1};
inline constexpr platform::Color kDeepInk{0.239f, 0.149f, 0.086f, 1};  // the deepest dark: text on bright buttons
// No text is drawn smaller, in canvas pixels: 12 CSS px on a phone 360 px tall.
inline constexpr float kSmallestText = 24;

platform::SceneObject& child(platform::SceneObject& parent, std::string name, platform::Vec3 at = {});
// The picture at its pixel size times `scale`.
platform::ui::Widget& picture(platform::SceneObject& object, std::string_view pictureName, int depth, float scale = 1);
// A label showing `text` (tr("...") for what a player reads, verbatim("0") for a number).
platform::ui::Label& label(platform::SceneObject& object, platform::text::Phrase text, float fontSize, int depth, platform::Color color = kInk);
// The room a label has (canvas pixels); a longer text is wrapped or shrunk to fit it.
platform::ui::Label& boxed(platform::ui::Label& label, float width, float height);
// A full-canvas dark layer that also takes every touch meant for what lies below.
platform::ui::Widget& blocker(platform::SceneObject& root, int depth);
// Makes an object with a widget a button: a touch box of the widget's size, the press effect,
// and `onClick` called with it when tapped.
platform::SceneObject& makeButton(platform::SceneObject& object, platform::ui::Handler onClick);
// A button of its own: picture at `scale`, then makeButton.
platform::SceneObject& button(platform::SceneObject& parent, std::string name, platform::Vec3 at, std::string_view pictureName, int depth,
                              platform::ui::Handler onClick, float scale = 1);
// The side-to-side shake of something that refuses a tap for now (a locked level, a video not
// ready yet), in real time, so menus shake whatever the time scale.
void refusalShake(platform::SceneObject& object);
// A wide button with its text drawn over it, in the room its face has: dark on the bright green
// and orange faces.
platform::SceneObject& wideButton(platform::SceneObject& parent, std::string name, platform::Vec3 at, std::string_view pictureName, platform::text::Phrase text,
                                  int depth, platform::ui::Handler onClick, float scale = 1, platform::Color textColor = kDeepInk);

}  // namespace parts

}  // namespace tamborly::scenes
