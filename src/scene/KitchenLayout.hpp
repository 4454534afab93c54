// KitchenLayout.hpp - where everything in the kitchen sits: canvas pixels, origin at the
// centre, y up, at 1280 x 720. Place i of every station is record i of its list.
#pragma once

#include "platform/math.hpp"

#include <array>

namespace tamborly::layout {

using platform::Vec3;

// Customers stand behind the counter, one per slot.
inline constexpr std::array<Vec3, 4> customerSlots{{{-440, 170, 0}, {-140, 170, 0}, {160, 170, 0}, {460, 170, 0}}};
inline constexpr Vec3 counter{0, -5, 0};
// The menu board on the wall between the windows: one row of what can be ordered.
inline constexpr Vec3 menuBoard{0, 215, 0};
inline constexpr float menuBoardCell = 60;  // canvas px from one dish to the next
inline constexpr float menuBoardScale = 0.8f;

// Row one, on the tiled wall: the hot pans.
inline constexpr std::array<Vec3, 4> pattyPans{{{-580, -115, 0}, {-465, -115, 0}, {-350, -115, 0}, {-235, -115, 0}}};
inline constexpr std::array<Vec3, 4> sausagePans{{{-120, -115, 0}, {-5, -115, 0}, {110, -115, 0}, {225, -115, 0}}};

// Row two, right under the pans: the burger bun basket and its plates (a patty goes straight
// down onto a bun, past no warmer), then the meat trays and the topping tools.
inline constexpr Vec3 burgerBunBox{-580, -205, 0};
inline constexpr std::array<Vec3, 3> burgerPlates{{{-465, -205, 0}, {-350, -205, 0}, {-235, -205, 0}}};
inline constexpr Vec3 pattyBox{-115, -205, 0};
inline constexpr Vec3 sausageBox{-5, -205, 0};
inline constexpr Vec3 saladBowl{105, -205, 0};
inline constexpr Vec3 tomatoDispenser{205, -205, 0};
inline constexpr Vec3 ketchupBottle{270, -195, 0};

// Row three, on the steel top: the warmer (out of the way between pans and plates), then the
// hot dog basket and its plates.
inline constexpr std::array<Vec3, 4> warmers{{{-580, -305, 0}, {-465, -305, 0}, {-350, -305, 0}, {-235, -305, 0}}};
inline constexpr Vec3 hotDogBunBox{-125, -305, 0};
inline constexpr std::array<Vec3, 3> hotDogPlates{{{-5, -305, 0}, {120, -305, 0}, {245, -305, 0}}};

// The right side: fries machine and its places, drink machine and the cups, the dustbin.
inline constexpr Vec3 friesMachine{385, -120, 0};
inline constexpr std::array<Vec3, 3> friesPlaces{{{345, -300, 0}, {425, -300, 0}, {505, -245, 0}}};
inline constexpr Vec3 drinkMachine{555, -90, 0};
inline constexpr std::array<Vec3, 3> cupPlaces{{{505, -175, 0}, {555, -175, 0}, {605, -175, 0}}};
inline constexpr Vec3 dustbin{590, -295, 0};

// Along the top edge.
inline constexpr Vec3 coinBar{-440, 322, 0};
inline constexpr Vec3 xpBar{-90, 322, 0};
inline constexpr Vec3 timer{100, 322, 0};
inline constexpr Vec3 kitchenSpeedMark{100, 272, 0};  // the word RELAXED, under the clock
inline constexpr Vec3 dishHint{0, 215, 0};  // a new dish's hint, over the menu board
inline constexpr Vec3 remainingCustomers{278, 322, 0};
// A thumb's square (88 px) apart, the last one's square inside the canvas's edge.
inline constexpr Vec3 upgradesButton{416, 310, 0};
inline constexpr Vec3 menuButton{506, 310, 0};
inline constexpr Vec3 pauseButton{596, 310, 0};

// Scales of pictures drawn smaller than their art, so the counter's three rows fit.
inline constexpr float panScale = 0.92f;
inline constexpr float boxScale = 0.8f;
inline constexpr float plateScale = 0.85f;
inline constexpr float drinkMachineScale = 0.62f;
inline constexpr float padlockScale = 0.7f;  // on every locked place, whatever its own scale
inline constexpr float hudButtonScale = 0.62f;  // 120 px art: 74 px on screen, still a thumb

}  // namespace tamborly::layout
