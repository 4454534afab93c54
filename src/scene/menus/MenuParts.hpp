// MenuParts.hpp - what the menu screens are made of beyond the common parts: named pictures
// and labels, handlers by method name, popup frames and coin plates. Layouts are in canvas
// pixels, origin at the centre, y up.
#pragma once

#include "scene/SceneParts.hpp"

#include <string>

namespace tamborly::scenes::menus {

using parts::boxed;
using parts::kInk;
using parts::kLight;
using parts::tr;
using parts::verbatim;

platform::SceneObject& pictureChild(platform::SceneObject& parent, std::string name, platform::Vec3 at, const std::string& pictureName, int depth,
                                    float scale = 1);

platform::ui::Label& label(platform::SceneObject& parent, std::string name, platform::Vec3 at, platform::text::Phrase text, float fontSize, int depth,
                           platform::Color color = kInk, platform::ui::TextAlignment alignment = platform::ui::TextAlignment::Center);

platform::ui::Handler to(platform::SceneObject& target, std::string method);

// A popup's frame: a dark layer that takes every touch below it, the cream panel, the ribbon
// with its title label; returns the title.
platform::ui::Label& popupFrame(platform::SceneObject& panel, const char* frame, platform::Vec3 at, platform::Vec3 size, float ribbonY,
                                platform::text::Phrase title, int depth);

// The round button that opens the KITCHENS popup.
platform::SceneObject& kitchensButton(platform::SceneObject& parent, platform::Vec3 at, int depth, float scale = 1);

// A coin total on its plate; returns the label.
platform::ui::Label& coinPlate(platform::SceneObject& parent, platform::Vec3 at, int depth);

}  // namespace tamborly::scenes::menus
