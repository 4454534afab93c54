// KitchensPanel.cpp - buying and choosing kitchens.
#include "menus/KitchensPanel.hpp"

#include "audio/SoundManager.hpp"
#include "menus/Messages.hpp"
#include "navigation/GameNavigationController.hpp"
#include "platform/assets.hpp"
#include "platform/engine.hpp"
#include "platform/settings_store.hpp"
#include "platform/ui/jolt.hpp"
#include "platform/ui/widget.hpp"
#include "state/CoinBalance.hpp"
#include "state/StoredKeys.hpp"

#include <string>

namespace tamborly {

namespace {

// Shows the kitchens as cards and lets the player buy one or choose an owned one. The cards keep
// no state of their own: show() derives the coin total and each card's look from the settings
// store and the offers. A tap finds its kitchen through the button's tag, then chooses or buys it;
// success redraws the cards and broadcasts ShowKitchen, while anything else goes to refuse(). The
// button that opens the panel is handled here too.
void setText(const KitchensPanel::LabelRef& label, platform::text::Phrase text) {
    if (auto* l = label.get()) l->show(std::move(text));
}

void setActive(const KitchensPanel::ObjectRef& object, bool active) {
    if (auto* o = object.get()) o->setActive(active);
}

// A tag that does not parse becomes -1, which refuse() keeps away from the card list: it clicks
// but shakes nothing.
int kitchenOfTag(const std::string& tag) { return CoinBalance::parse(tag).value_or(-1); }

}  // namespace

void KitchensPanel::onCreate() { show(); }

void KitchensPanel::show() {
    const platform::SettingsStore& store = engine().store();
    const int coins = CoinBalance::read(store, keys::TotalPlayerCoins);
    setText(totalEarnedLabel, platform::text::verbatim(CoinBalance::format(coins)));
    const std::vector<kitchens::Offer> offers = kitchens::offersOf(kitchens);
    // Stopping at the shorter list keeps showCard's unchecked indexing in range: with 6 cards and
    // 5 offers, the sixth card is left as the scene set it.
    for (int kitchen = 0; kitchen < static_cast<int>(cards.size()) && kitchen < static_cast<int>(offers.size()); ++kitchen) {
        showCard(kitchen, offers, coins);
    }
}

void KitchensPanel::showCard(int kitchen, const std::vector<kitchens::Offer>& offers, int coins) {
    const platform::SettingsStore& store = engine().store();
    const Card& card = cards[static_cast<std::size_t>(kitchen)];
    const kitchens::Offer& offer = offers[static_cast<std::size_t>(kitchen)];
    const bool owned = kitchens::owned(store, kitchen);
    // The stored choice counts only for an owned kitchen, so a card never reads IN USE while its
    // lock or price shows.
    const bool inUse = owned && kitchens::inUse(store) == kitchen;
    const bool open = owned || kitchens::isOpen(store, offer);  // owned stays owned, whatever the levels say
    setActive(card.lock, !open);
    setActive(card.price, open && !owned);
    setText(card.priceLabel, platform::text::verbatim(std::to_string(offer.price)));
    setActive(card.owned, owned);
    setText(card.ownedLabel, platform::text::tr(inUse ? "IN USE" : "OWNED"));
    setActive(card.action, !inUse);
    // The unavailable look stands unless a branch below replaces it. At a price of 500, a player
    // with 499 coins sees BUY in this look, and one with 500 gets buyLook.
    std::string look = unavailableLook;
    if (!open) {
        setText(card.actionLabel, platform::text::tr("LEVEL {}").with(offer.opensAtLevel));
    } else if (owned) {
        setText(card.actionLabel, platform::text::tr("USE"));
        look = useLook;
    } else {
        setText(card.actionLabel, platform::text::tr("BUY"));
        if (coins >= offer.price) look = buyLook;
    }
    if (auto* button = card.action.get()) {
        if (auto* widget = button->getComponent<platform::ui::Widget>()) {
            const float width = widget->width, height = widget->height;  // the card's size, not the picture's
            widget->setPicture(look);
            widget->width = width;
            widget->height = height;
        }
    }
}

void KitchensPanel::onClickKitchen(platform::SceneObject& obj) {
    obj.localScale = {1, 1, 1};
    const int kitchen = kitchenOfTag(obj.tag);
    platform::SettingsStore& store = engine().store();
    SoundManager* sound = SoundManager::Instance();
    bool changed = false;
    // Ownership is asked first, so tapping an owned kitchen chooses it and never reaches buy().
    if (kitchens::owned(store, kitchen)) {
        changed = kitchens::choose(store, kitchen);
        if (changed && sound) sound->PlayForwardButtonSound();
    } else if (kitchens::buy(store, kitchen, kitchens::offersOf(kitchens)) == kitchens::Purchase::Bought) {
        changed = true;
        if (sound) sound->PlayIAPSucessSound();
        // The purchase is saved before its tune is requested, and both happen only when buy()
        // reports Bought.
        store.save();
        platform::assets::ready(kitchens[static_cast<std::size_t>(kitchen)].tune.name);  // in the browser: fetched now, kept offline
    }
    // Covers a choice that changed nothing as well as a failed purchase; returning here skips the
    // redraw and the broadcast.
    if (!changed) {
        refuse(kitchen);
        return;
    }
    // All cards are redrawn, not just the tapped one, because a purchase can leave too few coins
    // for another kitchen and a new choice moves IN USE between cards.
    show();
    engine().broadcast(messages::menus::ShowKitchen);  // a level under this popup dresses at once
}

// Too few coins, or not open yet: the card shakes and clicks.
void KitchensPanel::refuse(int kitchen) {
    if (kitchen >= 0 && kitchen < static_cast<int>(cards.size())) {
        if (auto* card = cards[static_cast<std::size_t>(kitchen)].card.get()) {
            if (auto* shake = card->getComponent<platform::ui::Jolt>()) shake->play();
        }
    }
    if (auto* sound = SoundManager::Instance()) sound->PlayClickSound();
}

void KitchensPanel::onClickCloseButton(platform::SceneObject& obj) {
    obj.localScale = {1, 1, 1};
    if (auto* sound = SoundManager::Instance()) sound->PlayBackwardButtonSound();
    if (auto* navigation = GameNavigationController::Instance()) navigation->PopMenu();
}

void KitchensButton::OpenKitchens(platform::SceneObject& obj) {
    obj.localScale = {1, 1, 1};
    if (auto* sound = SoundManager::Instance()) sound->PlayInGameButtonSound();
    if (auto* navigation = GameNavigationController::Instance()) navigation->PushPanel(GameState::Kitchens);
}

}  // namespace tamborly
