// MenuParts.cpp - the menu screens' building blocks.
#include "scene/menus/MenuParts.hpp"

#include "menus/KitchensPanel.hpp"

namespace tamborly::scenes::menus {

using platform::Ref;
using platform::SceneObject;
using platform::Vec3;
using platform::ui::Label;
using platform::ui::Widget;

// Supplies the pieces the menu screens are put together from: the builders add named children
// under a given parent and return the object or label, so the caller can adjust it or store it in
// a component. pictureChild and label are the simple ones, and popupFrame and coinPlate combine
// them. Larger depths lie in front, so callers place their own parts above the layers a piece
// uses.
SceneObject& pictureChild(SceneObject& parent, std::string name, Vec3 at, const std::string& pictureName, int depth, float scale) {
    SceneObject& made = parts::child(parent, std::move(name), at);
    parts::picture(made, pictureName, depth, scale);
    return made;
}

Label& label(SceneObject& parent, std::string name, Vec3 at, platform::text::Phrase text, float fontSize, int depth, platform::Color color,
             platform::ui::TextAlignment alignment) {
    auto& made = parts::child(parent, std::move(name), at).addComponent<Label>();
    made.show(std::move(text));
    made.fontSize = fontSize;
    made.depth = depth;
    made.color = color;
    made.alignment = alignment;
    return made;
}

// The method travels as a string, so the compiler cannot catch a misspelt name.
platform::ui::Handler to(SceneObject& target, std::string method) { return {Ref<SceneObject>(target), std::move(method)}; }

Label& popupFrame(SceneObject& panel, const char* frame, Vec3 at, Vec3 size, float ribbonY, platform::text::Phrase title, int depth) {
    // Four layers from back to front: blocker at depth, frame at +1, ribbon at +2, title at +3;
    // popup contents belong at +3 or above. The offset and size apply to the frame alone.
    parts::blocker(parts::child(panel, "Overlay"), depth);
    Widget& back = parts::picture(parts::child(panel, "Frame", at), frame, depth + 1);
    back.width = size.x;
    back.height = size.y;
    pictureChild(panel, "Ribbon", {0, ribbonY, 0}, "ribbon", depth + 2, 1.25f);  // room for "LEVEL 50 COMPLETED"
    return boxed(label(panel, "Title", {0, ribbonY + 8, 0}, std::move(title), 34, depth + 3, kLight), 430, 72);  // the ribbon's face
}

SceneObject& kitchensButton(SceneObject& parent, Vec3 at, int depth, float scale) {
    SceneObject& made = parts::child(parent, "KitchensButton", at);
    made.addComponent<KitchensButton>();
    parts::picture(made, "button_kitchens", depth, scale);
    // The button is its own target, since KitchensButton sits on it, so a host screen needs no
    // handler for it.
    return parts::makeButton(made, to(made, "OpenKitchens"));
}

Label& coinPlate(SceneObject& parent, Vec3 at, int depth) {
    SceneObject& plate = pictureChild(parent, "CoinPlate", at, "counter_plate", depth);
    // Centred between the plate's coin and its right end: ten digits stay clear of the coin.
    return boxed(label(plate, "Total", {24, 0, 0}, verbatim("0"), 28, depth + 1, kLight), 150, 56);
}

}  // namespace tamborly::scenes::menus
