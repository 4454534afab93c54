// GamePlayPanel.cpp - the kitchen's scene data. Each station is a group object whose
// children are its places, in place order; markers give where items go.
#include "scene/GamePlayPanel.hpp"

#include "platform/trigger_world.hpp"
#include "platform/ui/label.hpp"
#include "platform/ui/widget.hpp"
#include "scene/KitchenLayout.hpp"

#include <span>
#include <string>

namespace tamborly::scenes {

namespace {

using platform::SceneObject;
using platform::Vec3;
using platform::ui::Widget;

// Drawing depths: back to front.
enum Depth : int {
    kBackground = 0,
    kCustomers = 2,
    kCounter = 4,
    kStations = 6,
    kPlaces = 7,
    kHud = 30,
};

SceneObject& child(SceneObject& parent, std::string name, Vec3 position = {}) {
    SceneObject& object = parent.engine().createObject(std::move(name), &parent);
    object.localPosition = position;
    return object;
}

Widget& picture(SceneObject& object, const char* pictureName, int depth, float scale = 1) {
    auto& widget = object.addComponent<Widget>();
    widget.setPicture(pictureName);
    widget.width *= scale;
    widget.height *= scale;
    widget.depth = depth;
    return widget;
}

// A picture that is also a touch area (a station's button).
SceneObject& touchable(SceneObject& parent, std::string name, Vec3 position, const char* pictureName, int depth, float scale = 1) {
    SceneObject& object = child(parent, std::move(name), position);
    const Widget& widget = picture(object, pictureName, depth, scale);
    object.addComponent<platform::BoxVolume>().size = {widget.width, widget.height, 0};
    return object;
}

// A station's places: one child per place, each showing `pictureName`, in place order.
SceneObject& places(SceneObject& parent, std::string station, std::span<const Vec3> positions, const char* pictureName, float scale = 1) {
    SceneObject& group = child(parent, station);
    int index = 0;
    for (const Vec3& at : positions) picture(child(group, station + std::to_string(index++), at), pictureName, kPlaces, scale);
    return group;
}

// Empty markers where items are put, and the containers items are created under.
void itemPlaces(SceneObject& kitchen) {
    SceneObject& tableItems = child(kitchen, "TableItems");
    tableItems.tag = "TableItems";
    auto markers = [&](std::string list, std::span<const Vec3> positions) {
        SceneObject& group = child(tableItems, list);
        int index = 0;
        for (const Vec3& at : positions) child(group, list + std::to_string(index++), at);
    };
    markers("burgerList", layout::burgerPlates);
    markers("hotDogList", layout::hotDogPlates);
    markers("undoneMeatList", layout::pattyPans);
    markers("undoneHotDogList", layout::sausagePans);
    markers("friesList", layout::friesPlaces);
    markers("coffeeList", layout::cupPlaces);
    for (const char* container : {"burgerParent", "hotDogParent", "undoneMeatParent", "undoneHotDogParent", "friesParent", "coffeeParent"}) {
        child(tableItems, container);
    }
}

void stations(SceneObject& kitchen) {
    places(kitchen, "burgerPanObject", layout::pattyPans, "pan_patty", layout::panScale);
    places(kitchen, "hotDogPanObject", layout::sausagePans, "pan_sausage", layout::panScale);
    SceneObject& warmers = places(kitchen, "heaterObject", layout::warmers, "warmer", layout::panScale);
    for (SceneObject* place : warmers.children()) {
        SceneObject& drop = child(*place, "heaterBoxCollider");
        drop.tag = "Heater";
        drop.addComponent<platform::BoxVolume>().size = {100, 70, 0};
    }
    places(kitchen, "burgerPlateObject", layout::burgerPlates, "plate_burger", layout::plateScale);
    places(kitchen, "hotDogPlateObject", layout::hotDogPlates, "plate_hotdog", layout::plateScale);
    places(kitchen, "friesObject", layout::friesPlaces, "fries_place");
    places(kitchen, "colaCupsObject", layout::cupPlaces, "cup_place");

    touchable(kitchen, "BurgerButton", layout::burgerBunBox, "bun_box_burger", kStations, layout::boxScale);
    touchable(kitchen, "HotDogButton", layout::hotDogBunBox, "bun_box_hotdog", kStations, layout::boxScale);
    touchable(kitchen, "UnDoneMeatButton", layout::pattyBox, "patty_box", kStations, layout::boxScale);
    touchable(kitchen, "UnDoneHotDogButton", layout::sausageBox, "sausage_box", kStations, layout::boxScale);
    touchable(kitchen, "friesMachine", layout::friesMachine, "fries_machine_idle", kStations);
    picture(child(kitchen, "drinkMachine", layout::drinkMachine), "drink_machine", kStations, layout::drinkMachineScale);

    touchable(kitchen, "SaladTool", layout::saladBowl, "salad_bowl", kStations, layout::boxScale).tag = "Salad";
    touchable(kitchen, "TomatoTable", layout::tomatoDispenser, "tomato_dispenser", kStations, layout::boxScale);
    touchable(kitchen, "KetchupTool", layout::ketchupBottle, "ketchup_bottle", kStations).tag = "Ketchup";  // thin: full size stays thumb-wide
    touchable(kitchen, "DustBin", layout::dustbin, "dustbin_closed", kStations, 0.9f).tag = "dustbin";
}

void gauges(SceneObject& panel) {
    SceneObject& hud = child(panel, "Hud");
    SceneObject& coins = child(hud, "CoinBar", layout::coinBar);
    picture(coins, "coin_bar_frame", kHud);
    picture(child(coins, "Fill"), "coin_bar_fill", kHud + 1).setFillAmount(0);
    SceneObject& xp = child(hud, "XpBar", layout::xpBar);
    picture(xp, "xp_bar_frame", kHud);
    picture(child(xp, "Fill"), "xp_bar_fill", kHud + 1).setFillAmount(0);
    picture(child(xp, "Badge", {-120, 0, 0}), "xp_badge", kHud + 2, 0.8f);
    auto gauge = [&](std::string name, Vec3 at, const char* icon) {
        SceneObject& group = child(hud, std::move(name), at);
        picture(child(group, "Icon", {-50, 0, 0}), icon, kHud);
        auto& label = child(group, "Label", {15, 0, 0}).addComponent<platform::ui::Label>();
        label.depth = kHud;
        label.fontSize = 30;
        label.color = {1, 1, 1, 1};
    };
    gauge("Timer", layout::timer, "icon_clock");
    gauge("RemainingCustomers", layout::remainingCustomers, "icon_customers");
    touchable(hud, "UpgradesButton", layout::upgradesButton, "button_upgrades", kHud, layout::hudButtonScale);
    touchable(hud, "MenuButton", layout::menuButton, "button_pause", kHud, layout::hudButtonScale);
}

void buildGamePlay(SceneObject& panel) {
    picture(child(panel, "Background"), "kitchen_background", kBackground);
    SceneObject& slots = child(panel, "CustomerSlots");
    int index = 0;
    for (const Vec3& at : layout::customerSlots) child(slots, "Slot" + std::to_string(index++), at);
    picture(child(panel, "Counter", layout::counter), "counter", kCounter);
    SceneObject& kitchen = child(panel, "Kitchen");
    stations(kitchen);
    itemPlaces(kitchen);
    gauges(panel);
}

}  // namespace

const platform::Template& gamePlayPanel() {
    static const platform::Template panel{"GamePlay", buildGamePlay};
    return panel;
}

}  // namespace tamborly::scenes
