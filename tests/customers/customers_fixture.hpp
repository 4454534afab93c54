// customers_fixture.hpp - a level opened as --level opens it: the real main scene, the
// navigation pushing the gameplay panel, its level driver and customer template.
#pragma once

#include "app/GameWideState.hpp"
#include "audio/SoundManager.hpp"
#include "customers/Customer.hpp"
#include "customers/CustomerHandler.hpp"
#include "navigation/GameNavigationController.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/ui/template_child.hpp"
#include "platform/ui/widget.hpp"
#include "scene/Scenes.hpp"
#include "platform/settings_store.hpp"
#include "state/GameManager.hpp"
#include "state/StoredKeys.hpp"
#include "support/engine_fixture.hpp"

#include <algorithm>
#include <string>
#include <vector>

namespace tamborly::testing {

class CustomersTest : public EngineTest {
protected:
    CustomersTest() {
        app::resetGameWideState();
        // A returning player: level 1 plays by the driver's own rules (tests/guide plays its lessons).
        engine.store().setInt(keys::FirstLevelGuideDone, 1);
    }

    // The driver of `level`, right after its level start (customers come 5 s later). The
    // first call opens the main scene as --level does; later ones restart the gameplay panel
    // as the pause menu's restart does.
    CustomerHandler& openLevel(int level) {
        if (GameNavigationController* navigation = GameNavigationController::Instance()) {
            manager().currentLevel = level;
            navigation->PopMenuToState(GameState::GamePlay);
            engine.settle();  // the new panel's creation steps: the level start
        } else {
            scenes::registerAll(engine, level);
            engine.loadScene(scenes::UIScene);
            runner.runUntil([&] { return engine.findComponent<CustomerHandler>() != nullptr; }, 1);
        }
        CustomerHandler* driver = engine.findComponent<CustomerHandler>();
        EXPECT_NE(driver, nullptr) << "no level driver in the gameplay panel";
        return *driver;
    }

    static GameManager& manager() { return *GameManager::Instance(); }

    // The customers alive now, in slot-filling order of their creation.
    static std::vector<Customer*> customersOf(const CustomerHandler& driver) {
        std::vector<Customer*> found;
        for (platform::SceneObject* child : driver.cutomerParent->children()) {
            if (auto* customer = child->getComponent<Customer>(); customer && !child->isBeingDestroyed()) found.push_back(customer);
        }
        return found;
    }

    static std::string pictureOf(const Customer& customer) { return customer.object().child(0)->getComponent<platform::ui::Widget>()->pictureName; }

    // A customer made from the driver's template as the driver makes one, showing `picture`.
    static platform::SceneObject& makeCustomer(CustomerHandler& driver, const std::string& picture) {
        platform::SceneObject& customer = platform::ui::addChild(*driver.cutomerParent, driver.CustomerPrefab);
        customer.child(0)->getComponent<platform::ui::Widget>()->setPicture(picture);
        customer.setActive(true);
        return customer;
    }

    static std::vector<platform::SceneObject*> orderItems(const platform::SceneObject& customer) {
        const platform::SceneObject* items = customer.child(0)->child(0)->child(1);
        return items->children();
    }

    // The kinds the customer ordered, by item place; an unused place reads "".
    static std::vector<std::string> orderOf(const platform::SceneObject& customer) {
        std::vector<std::string> kinds;
        for (const platform::SceneObject* item : orderItems(customer)) kinds.push_back(item->activeInHierarchy() ? item->tag : "");
        return kinds;
    }

    // The clips the sound manager is playing as one-shots.
    static std::vector<std::string> voicesPlaying() {
        std::vector<std::string> names;
        const SoundManager* sounds = SoundManager::Instance();
        for (const auto& clip : sounds->oneShotAudioSource->oneShotsPlaying()) names.push_back(clip.name);
        return names;
    }
    static std::size_t countPlaying(const std::string& clip) {
        const auto playing = voicesPlaying();
        return static_cast<std::size_t>(std::count(playing.begin(), playing.end(), clip));
    }

    double now() const { return engine.time().time; }
};

}  // namespace tamborly::testing
