// GamePlayPanel.cpp - the kitchen's scene data. Each station is a group object whose
// children are its places, in place order; markers give where items go. The panel's GamePlay
// and the counter's TableItems are wired to them here.
#include "scene/GamePlayPanel.hpp"

#include "customers/CustomerHandler.hpp"
#include "customers/KitchenLook.hpp"
#include "kitchen/DustBin.hpp"
#include "kitchen/GamePlay.hpp"
#include "kitchen/Heater.hpp"
#include "kitchen/Ketchup.hpp"
#include "kitchen/KitchenSpeedMark.hpp"
#include "kitchen/Salad.hpp"
#include "kitchen/TableItems.hpp"
#include "kitchen/TomatoTable.hpp"
#include "kitchen/ToolController.hpp"
#include "platform/trigger_world.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/drag_object.hpp"
#include "platform/ui/label.hpp"
#include "platform/ui/particle_emitter.hpp"
#include "platform/ui/touch_events.hpp"
#include "platform/ui/tween.hpp"
#include "platform/ui/jolt.hpp"
#include "platform/ui/widget.hpp"
#include "scene/CustomerScene.hpp"
#include "scene/DrawDepths.hpp"
#include "scene/GuideScene.hpp"
#include "scene/KitchenCatalogue.hpp"
#include "scene/KitchenItems.hpp"
#include "scene/KitchenLayout.hpp"
#include "scene/SceneParts.hpp"
#include "visual/DestroyAfterTime.hpp"
#include "visual/PressPop.hpp"

#include <span>
#include <string>

namespace tamborly::scenes {

namespace {

using platform::SceneObject;
using platform::Vec3;
using platform::ui::Widget;

using namespace depths::kitchen;

using parts::child;
using parts::picture;

// A picture that is also a touch area (a station's button).
SceneObject& touchable(SceneObject& parent, std::string name, Vec3 position, const char* pictureName, int depth, float scale = 1) {
    // picture() comes before the box because the touch area copies the widget's width and height;
    // with depth 0 it is flat, and a new picture given later does not resize it.
    SceneObject& object = child(parent, std::move(name), position);
    const Widget& widget = picture(object, pictureName, depth, scale);
    object.addComponent<platform::BoxVolume>().size = {widget.width, widget.height, 0};
    return object;
}

// A tap on `button` calls `method` on the components of `target`.
void onTap(SceneObject& button, SceneObject& target, const char* method) {
    // The method travels as a plain string, so a renamed handler still compiles; its spelling here
    // has to be changed along with it.
    button.addComponent<platform::ui::TouchEvents>().clickHandler = {target, method};
}

// A station's places: one child per place, in place order, each with the padlock GamePlay
// shows while it is locked. The object carries the scale, so a picture given later at its own
// pixel size keeps the layout's proportions.
SceneObject& places(SceneObject& parent, std::string station, std::span<const Vec3> positions, const char* pictureName, float scale = 1) {
    // The name serves twice: the group is called, say, burgerPanObject and its children
    // burgerPanObject0, burgerPanObject1 and so on. The order of `positions` therefore fixes each
    // place's number, which assign() then carries over into GamePlay's arrays.
    SceneObject& group = child(parent, station);
    int index = 0;
    for (const Vec3& at : positions) {
        SceneObject& place = child(group, station + std::to_string(index++), at);
        place.localScale = {scale, scale, scale};
        picture(place, pictureName, kPlaces);
        // The padlock is a child and inherits the place's scale, so dividing by it cancels out.
        // With a scale of 0.8 and a padlock scale of 1, the child gets 1.25, and 1.25 x 0.8 brings
        // it back to 1: padlocks look the same size at every station.
        picture(child(place, GamePlay::kPadlock), "lock", kPadlock, layout::padlockScale / scale);
        auto& pop = place.addComponent<platform::ui::Jolt>();  // when an upgrade opens it
        pop.grow = 0.25f;
        pop.duration = 0.5f;
        pop.swings = 3;
    }
    return group;
}

// N comes from GamePlay's array, not from the group. The layout must supply at least N positions,
// since the loop asks for children 0 to N - 1 without checking the count; children beyond N would
// be left out of the array.
template <std::size_t N>
void assign(std::array<GamePlay::Place, N>& to, const SceneObject& group) {
    for (std::size_t i = 0; i < N; ++i) to[i] = group.child(i);
}

// Empty markers where items are put, and the containers items are created under.
template <typename Record>
void markers(SceneObject& tableItems, std::vector<Record>& list, std::string name, std::span<const Vec3> positions) {
    // Only the position is filled in; the rest of each record keeps its defaults. Records are
    // appended in layout order, so list index, marker suffix and layout index agree. stations()
    // reads the same layout arrays, which is what puts item i on place i; reordering one list
    // alone would break that match.
    SceneObject& group = child(tableItems, name);
    int index = 0;
    for (const Vec3& at : positions) {
        Record record;
        record.position = child(group, name + std::to_string(index++), at);
        list.push_back(record);
    }
}

// The machine only gets its picture, touch box and steam here; its tap is added later in
// stationButtons(). The steam must stay the first child, because itemPlaces() fetches it as
// child(0).
SceneObject& friesMachine(SceneObject& kitchen) {
    SceneObject& machine = touchable(kitchen, "friesMachine", layout::friesMachine, "fries_machine_idle", kStations);
    SceneObject& steam = child(machine, "friesParticles", {0, 70, 0});
    auto& puffs = steam.addComponent<platform::ui::ParticleEmitter>();
    puffs.pictureName = "steam_puff";
    puffs.ratePerSecond = 8;
    puffs.startSize = 26;
    puffs.endSize = 56;
    puffs.startAlpha = 0.7f;
    // One above the machine's own depth, so the puffs are drawn in front of it.
    puffs.depth = kStations + 1;
    // Off at the start, in step with the idle picture the machine is created with.
    steam.setActive(false);
    return machine;
}

// Builds the counter's TableItems: six lists of markers, six containers, the templates items are
// made from, and the fries machine. It needs the finished machine with its steam child, so
// friesMachine() has to run first.
void itemPlaces(SceneObject& kitchen, SceneObject& machine) {
    SceneObject& holder = child(kitchen, "TableItems");
    holder.tag = "TableItems";
    auto& table = holder.addComponent<TableItems>();
    markers(holder, table.burgerList, "burgerList", layout::burgerPlates);
    markers(holder, table.hotDogList, "hotDogList", layout::hotDogPlates);
    markers(holder, table.undoneMeatList, "undoneMeatList", layout::pattyPans);
    markers(holder, table.undoneHotDogList, "undoneHotDogList", layout::sausagePans);
    markers(holder, table.friesList, "friesList", layout::friesPlaces);
    markers(holder, table.coffeeList, "coffeeList", layout::cupPlaces);
    // Kept apart from the marker groups, so items never mix with the markers and the markers'
    // child numbers stay equal to their list indexes.
    table.burgerParent = child(holder, "burgerParent");
    table.hotDogParent = child(holder, "hotDogParent");
    table.undoneMeatParent = child(holder, "undoneMeatParent");
    table.undoneHotDogParent = child(holder, "undoneHotDogParent");
    table.friesParent = child(holder, "friesParent");
    table.coffeeParent = child(holder, "coffeeParent");
    // Plain pointers are enough: each template is a static inside its function, so its address
    // stays valid while the program runs.
    table.simpleBurger = &simpleBurger();
    table.simpleHotDog = &simpleHotDog();
    table.simpleUndoneMeat = &simpleUndoneMeat();
    table.simpleUndoneHotDog = &simpleUndoneHotDog();
    table.simpleFries = &simpleFries();
    table.simpleCoffeeCup = &simpleCoffeeCup();
    table.friesMachine = machine;
    // The same name friesMachine() gives the machine at first; change both together, or the
    // machine's first picture will differ from its later idle one.
    table.machineFree = "fries_machine_idle";
    table.machineWorking = "fries_machine_working";
    table.friesParticles = machine.child(0);
}

// A station swells as it is pressed, so even a tap that makes nothing (a full station, a busy
// machine) is answered.
void station(SceneObject& button, SceneObject& tableItems, const char* method) {
    onTap(button, tableItems, method);
    button.addComponent<PressPop>();
}

// Every tap goes to the TableItems object, whatever station was touched. The four boxes are
// created here with their touch areas; the fries machine already has one, so it only gains the
// handler and the press effect.
void stationButtons(SceneObject& kitchen, SceneObject& machine, SceneObject& tableItems) {
    station(touchable(kitchen, "BurgerButton", layout::burgerBunBox, "bun_box_burger", kStations, layout::boxScale), tableItems, "onClickedBurger");
    station(touchable(kitchen, "HotDogButton", layout::hotDogBunBox, "bun_box_hotdog", kStations, layout::boxScale), tableItems, "onClickedHotDog");
    station(touchable(kitchen, "UnDoneMeatButton", layout::pattyBox, "patty_box", kStations, layout::boxScale), tableItems, "onClickedUnDoneMeat");
    station(touchable(kitchen, "UnDoneHotDogButton", layout::sausageBox, "sausage_box", kStations, layout::boxScale), tableItems, "onClickedUnDoneHotDog");
    station(machine, tableItems, "onClickedFries");
}

// Both handlers point back at the object itself, so whichever component is to answer must sit on
// that same object and use these exact method names.
void passTouches(SceneObject& object) {
    auto& events = object.addComponent<platform::ui::TouchEvents>();
    events.pressHandler = {object, "onPressed"};
    events.releaseHandler = {object, "onReleased"};
}

// The salad tool is an invisible handle over its bowl; the tomato tools come from the
// dispenser; the ketchup bottle tilts while held.
void toppingTools(SceneObject& kitchen, GamePlay& panel) {
    // Bowl and tool are two objects at one position, so dragging the tool leaves the bowl on the
    // counter. Both go into saladTools, so GamePlay can reach the visible bowl as well as the
    // handle.
    SceneObject& bowl = child(kitchen, "SaladBowl", layout::saladBowl);
    picture(bowl, "salad_bowl", kStations, layout::boxScale);
    SceneObject& salad = child(kitchen, "SaladTool", layout::saladBowl);
    panel.saladTools = {bowl, salad};
    salad.tag = "Salad";
    salad.addComponent<platform::BoxVolume>().size = {96, 72, 0};
    salad.addComponent<platform::ui::DragObject>();
    salad.addComponent<ToolController>().initial_pos_flag = true;
    salad.addComponent<Widget>().depth = Salad::kRestingDepth;
    salad.addComponent<Salad>().SaladSprite = "salad_portion";
    passTouches(salad);

    // The dispenser stays put and is not draggable; it holds the template for the tomato tool and
    // a child marking the position for it. That is why tomatoTools lists the dispenser alone.
    SceneObject& dispenser = touchable(kitchen, "TomatoTable", layout::tomatoDispenser, "tomato_dispenser", kStations, layout::boxScale);
    auto& table = dispenser.addComponent<TomatoTable>();
    table.tomatoObject = &tomatoTool();
    table.tomatoPosition = child(dispenser, "tomatoPosition");
    // A press handler rather than a click handler: it answers as the finger goes down, without
    // waiting for a completed tap.
    dispenser.addComponent<platform::ui::TouchEvents>().pressHandler = {dispenser, "onPressed"};
    panel.tomatoTools = {dispenser};

    // Unlike the salad, the bottle is picture, touch area and dragged tool in one object, so the
    // single entry in ketchupTools covers it.
    SceneObject& ketchup = touchable(kitchen, "KetchupTool", layout::ketchupBottle, "ketchup_bottle", Ketchup::kRestingDepth);  // thin: full size stays thumb-wide
    ketchup.tag = "Ketchup";
    ketchup.addComponent<platform::ui::DragObject>();
    ketchup.addComponent<ToolController>().initial_pos_flag = true;  // like every draggable thing, it goes home
    auto& tilt = ketchup.addComponent<platform::ui::RotationTween>();
    tilt.to = 150;  // degrees, nozzle down
    tilt.duration = 0.2f;
    // Left enabled, the tween could tip the bottle as soon as the scene starts.
    tilt.setEnabled(false);
    ketchup.addComponent<Ketchup>();
    passTouches(ketchup);
    panel.ketchupTools = {ketchup};
}

void dustBin(SceneObject& kitchen) {
    // The starting picture matches dustBinClosedSprite below, so the bin looks the same before its
    // first opening and after closing again.
    SceneObject& bin = touchable(kitchen, "DustBin", layout::dustbin, "dustbin_closed", kStations, 0.9f);
    bin.addComponent<PressPop>();  // a tap on the bin takes nothing in, but is felt
    bin.tag = "dustbin";
    auto& lid = bin.addComponent<DustBin>();
    lid.dustBinOpenSprite = "dustbin_open";
    lid.dustBinClosedSprite = "dustbin_closed";
    SceneObject& popup = child(bin, "PenaltyPopup");
    picture(popup, "penalty_minus5", kPopup);
    auto& rise = popup.addComponent<platform::ui::PositionTween>();
    // Positions are relative to the bin: the popup starts 60 above its centre and climbs 70 in
    // half a second.
    rise.from = {0, 60, 0};
    rise.to = {0, 130, 0};
    rise.duration = 0.5f;
    popup.addComponent<DestroyAfterTime>();  // hides it as the rise ends
    popup.setActive(false);
}

// Places with their pictures (GamePlay shows them open or locked) and the warmer's drop boxes.
void stations(SceneObject& kitchen, GamePlay& panel) {
    // Each line builds a station's group and copies its places into the matching GamePlay array.
    // The picture names here are repeated in equipmentPictures(), so a renamed picture has to be
    // changed in both.
    assign(panel.burgerPanObject, places(kitchen, "burgerPanObject", layout::pattyPans, "pan_patty", layout::panScale));
    assign(panel.hotDogPanObject, places(kitchen, "hotDogPanObject", layout::sausagePans, "pan_sausage", layout::panScale));
    SceneObject& warmers = places(kitchen, "heaterObject", layout::warmers, "warmer", layout::panScale);
    assign(panel.heaterObject, warmers);
    // Runs over every warmer built, not over the array's length, so heaterBoxCollider needs a slot
    // for each position in layout::warmers. The drop box hangs under its warmer and moves and
    // scales with it.
    for (std::size_t i = 0; i < warmers.childCount(); ++i) {
        SceneObject& drop = child(*warmers.child(i), "heaterBoxCollider");
        drop.tag = "Heater";
        drop.addComponent<platform::BoxVolume>().size = {100, 70, 0};
        drop.addComponent<Heater>();
        panel.heaterBoxCollider[i] = drop;
    }
    assign(panel.burgerPlateObject, places(kitchen, "burgerPlateObject", layout::burgerPlates, "plate_burger", layout::plateScale));
    assign(panel.hotDogPlateObject, places(kitchen, "hotDogPlateObject", layout::hotDogPlates, "plate_hotdog", layout::plateScale));
    assign(panel.friesObject, places(kitchen, "friesObject", layout::friesPlaces, "fries_place"));
    assign(panel.colaCupsObject, places(kitchen, "colaCupsObject", layout::cupPlaces, "cup_place"));
    // A picture only: it gets no touch box and no handler, so a tap on it does nothing here.
    picture(child(kitchen, "drinkMachine", layout::drinkMachine), "drink_machine", kStations, layout::drinkMachineScale);
}

// The picture names GamePlay works with when it shows equipment. The two pan fields are arrays,
// one entry per element, and fill() gives all entries the same picture.
void equipmentPictures(GamePlay& panel) {
    panel.lockedSprite = "plate_empty";
    panel.burgerPlateSprite = "plate_burger";
    panel.hotDogSprite = "plate_hotdog";
    panel.burgerPanSprite.fill("pan_patty");
    panel.hotDogPanSprite.fill("pan_sausage");
    panel.stoveSprite = "stove";
    panel.heaterSprite = "warmer";
}

// The method is looked up on the panel, not on the button, so it must belong to a component the
// panel carries.
SceneObject& hudButton(SceneObject& hud, std::string name, Vec3 at, const char* pictureName, SceneObject& panel, const char* method) {
    SceneObject& button = touchable(hud, std::move(name), at, pictureName, kHud, layout::hudButtonScale);
    button.addComponent<platform::ui::Button>();
    onTap(button, panel, method);
    return button;
}

// Under the clock, on the dark menu board: white reads at more than 10:1 there.
void kitchenSpeedMark(SceneObject& hud) {
    // Only the look of the label is set here, no text; the KitchenSpeedMark component receives the
    // label to work with.
    SceneObject& mark = child(hud, "KitchenSpeedMark", layout::kitchenSpeedMark);
    auto& word = mark.addComponent<platform::ui::Label>();
    word.depth = kHud + 1;
    word.fontSize = 24;
    word.color = {1, 1, 1, 1};
    word.boxWidth = 150;  // the clock's width and a little more
    word.boxHeight = 34;
    mark.addComponent<KitchenSpeedMark>().word = word;
}

// Both bars stack by depth: frame at kHud, fill one above it, and the level badge above both, so a
// full bar never covers the badge. The fills start at 0, so a bar is empty until something sets
// its amount.
void gauges(SceneObject& panel) {
    SceneObject& hud = child(panel, "Hud");
    SceneObject& coins = child(hud, "CoinBar", layout::coinBar);
    picture(coins, "coin_bar_frame", kHud);
    picture(child(coins, "Fill"), "coin_bar_fill", kHud + 1).setFillAmount(0);
    SceneObject& xp = child(hud, "XpBar", layout::xpBar);
    picture(xp, "xp_bar_frame", kHud);
    picture(child(xp, "Fill"), "xp_bar_fill", kHud + 1).setFillAmount(0);
    picture(child(xp, "Badge", {-120, 0, 0}), "xp_badge", kHud + 2, 0.8f);
    // White on a dark plate, readable over the wall and the awnings behind.
    auto gauge = [&](std::string name, Vec3 at, const char* plate, const char* icon, float iconX, float fontSize, float textWidth) {
        SceneObject& group = child(hud, std::move(name), at);
        picture(child(group, "Plate"), plate, kHud);
        picture(child(group, "Icon", {iconX, 0, 0}), icon, kHud + 1, 0.8f);
        auto& label = child(group, "Label", {18, 0, 0}).addComponent<platform::ui::Label>();
        label.depth = kHud + 1;
        label.fontSize = fontSize;
        label.color = {1, 1, 1, 1};
        label.boxWidth = textWidth;  // the plate beside its icon
        label.boxHeight = 50;
    };
    // The last three numbers are icon x, font size and text width. The customers' plate has its
    // icon further out (-72 against -38) and a wider text box (130 against 80), with slightly
    // smaller type.
    gauge("Timer", layout::timer, "hud_plate_time", "icon_clock", -38, 30, 80);
    gauge("RemainingCustomers", layout::remainingCustomers, "hud_plate_serve", "icon_customers", -72, 26, 130);
    hudButton(hud, "UpgradesButton", layout::upgradesButton, "button_upgrades", panel, "UnlockingPopUP");
    hudButton(hud, "MenuButton", layout::menuButton, "button_home", panel, "MenuButtonClick");  // back to the main menu
    hudButton(hud, "PauseButton", layout::pauseButton, "button_pause", panel, "PauseButtonClick");
    kitchenSpeedMark(hud);
}

// The order matters: the machine before itemPlaces(), TableItems before stationButtons(), and the
// stations, bin and customers before the guide. Several steps find earlier objects by name and
// dereference the result unchecked, so a renamed or later-built object would leave them with a
// null pointer.
void buildGamePlay(SceneObject& panel) {
    // First on the panel: its creation step loads the equipment before anything starts.
    auto& gamePlay = panel.addComponent<GamePlay>();
    equipmentPictures(gamePlay);
    auto& look = panel.addComponent<KitchenLook>();
    const auto catalogue = kitchenCatalogue();
    look.kitchens.assign(catalogue.begin(), catalogue.end());
    look.background = picture(child(panel, "Background"), "kitchen_background", kBackground);
    SceneObject& slots = child(panel, "CustomerSlots");
    int index = 0;
    for (const Vec3& at : layout::customerSlots) child(slots, "Slot" + std::to_string(index++), at);
    look.counter = picture(child(panel, "Counter", layout::counter), "counter", kCounter);
    SceneObject& kitchen = child(panel, "Kitchen");
    stations(kitchen, gamePlay);
    SceneObject& machine = friesMachine(kitchen);
    itemPlaces(kitchen, machine);
    stationButtons(kitchen, machine, *kitchen.findChild("TableItems"));
    toppingTools(kitchen, gamePlay);
    dustBin(kitchen);
    gauges(panel);
    // Must come before the next two steps: the look needs the CustomerHandler created here, and
    // the guide takes its level driver and coin piles from it.
    addCustomers(panel);
    look.customers = panel.findChild("CustomerHandler")->getComponent<CustomerHandler>();
    addFirstLevelGuide(panel, {*kitchen.findChild("BurgerButton"), *kitchen.findChild("UnDoneMeatButton"), *kitchen.findChild("DustBin"),
                               *kitchen.findChild("TableItems")});
}

}  // namespace

const platform::Template& gamePlayPanel() {
    // Made once, on the first call, and kept, so callers may hold on to the reference. It pairs
    // the panel's name with the function that fills it.
    static const platform::Template panel{"GamePlay", buildGamePlay};
    return panel;
}

}  // namespace tamborly::scenes
