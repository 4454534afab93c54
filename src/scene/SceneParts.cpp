// SceneParts.cpp - the building blocks of scene data.
#include "scene/SceneParts.hpp"

#include "platform/engine.hpp"
#include "platform/trigger_world.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/jolt.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/touch_events.hpp"
#include "visual/PanelTransition.hpp"

#include <algorithm>

namespace tamborly::scenes {

namespace parts {

using platform::SceneObject;
using platform::Vec3;

// Builds scene objects in small steps, each adding children or components and handing back a
// reference so that calls nest: child makes the object, picture or label draws on it, boxed limits
// the text. Buttons depend on order, since makeButton sizes the touch box from a widget already
// there; button therefore draws first, and wideButton puts its text on the finished button.
// Positions are local to the parent.
SceneObject& child(SceneObject& parent, std::string name, Vec3 at) {
    SceneObject& object = parent.engine().createObject(std::move(name), &parent);
    object.localPosition = at;
    return object;
}

platform::ui::Widget& picture(SceneObject& object, std::string_view pictureName, int depth, float scale) {
    auto& widget = object.addComponent<platform::ui::Widget>();
    widget.setPicture(std::string(pictureName));
    // The scale must follow setPicture, which gives the widget the picture's pixel size: 120 px
    // art at 0.62 comes to 74.4 px.
    widget.width *= scale;
    widget.height *= scale;
    widget.depth = depth;
    return widget;
}

platform::ui::Label& label(SceneObject& object, platform::text::Phrase text, float fontSize, int depth, platform::Color color) {
    auto& shown = object.addComponent<platform::ui::Label>();
    shown.show(std::move(text));
    shown.fontSize = fontSize;
    shown.depth = depth;
    shown.color = color;
    return shown;
}

platform::ui::Label& boxed(platform::ui::Label& label, float width, float height) {
    label.boxWidth = width;
    label.boxHeight = height;
    return label;
}

platform::ui::Widget& blocker(SceneObject& root, int depth) {
    platform::ui::Widget& layer = picture(root, "overlay_dark", depth);
    layer.width = platform::ui::kCanvasWidth;
    layer.height = platform::ui::kCanvasHeight + 2 * PanelTransition::kRise;  // still covers it while a popup rises into place
    auto& shield = root.addComponent<platform::BoxVolume>();
    // The box copies the layer's size, so it is set after the width and height above; dark area
    // and touch area then match.
    shield.size = {layer.width, layer.height, 0};
    shield.shield = true;
    return layer;
}

SceneObject& makeButton(SceneObject& object, platform::ui::Handler onClick) {
    const auto* look = object.getComponent<platform::ui::Widget>();
    // Without a widget the box is 0 by 0. The size is read here, so a widget needs its final size
    // before this call, as the kitchen cards' buttons have.
    object.addComponent<platform::BoxVolume>().size = {look ? look->width : 0, look ? look->height : 0, 0};
    object.addComponent<platform::ui::Button>();
    object.addComponent<platform::ui::TouchEvents>().clickHandler = std::move(onClick);
    return object;
}

SceneObject& button(SceneObject& parent, std::string name, Vec3 at, std::string_view pictureName, int depth, platform::ui::Handler onClick,
                    float scale) {
    SceneObject& pressed = child(parent, std::move(name), at);
    picture(pressed, pictureName, depth, scale);
    return makeButton(pressed, std::move(onClick));
}

SceneObject& wideButton(SceneObject& parent, std::string name, Vec3 at, std::string_view pictureName, platform::text::Phrase text, int depth,
                        platform::ui::Handler onClick, float scale, platform::Color textColor) {
    SceneObject& pressed = button(parent, std::move(name), at, pictureName, depth, std::move(onClick), scale);
    // Width and height already include the scale, so the margins are scaled too: at 0.9 the text
    // is 30.6 px in size and gets the face less 39.6 by 14.4 px. Below a scale of about 0.71 the
    // size stays at 24.
    const auto* face = pressed.getComponent<platform::ui::Widget>();
    // Inside the rounded face: clear of its round ends and its rim.
    boxed(label(child(pressed, "Label", {0, 4, 0}), std::move(text), std::max(34 * scale, kSmallestText), depth + 1, textColor), face->width - 44 * scale,
          face->height - 16 * scale);
    return pressed;
}

// The shake belongs to the object passed in, so its children move along: a kitchen card shakes
// whole, with its price and button.
void refusalShake(SceneObject& object) {
    auto& shake = object.addComponent<platform::ui::Jolt>();
    shake.move = {14, 0, 0};
    shake.duration = 0.4f;
    shake.swings = 6;
    shake.clock = platform::ui::TweenClock::Unscaled;
}

}  // namespace parts

}  // namespace tamborly::scenes
