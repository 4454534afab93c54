// RateScript.cpp - choosing a rating and handing it to the store page or the mail app.
#include "menus/RateScript.hpp"

#include "audio/SoundManager.hpp"
#include "navigation/GameNavigationController.hpp"
#include "platform/links.hpp"
#include "platform/log.hpp"
#include "platform/scene_object.hpp"
#include "platform/ui/widget.hpp"

#include <algorithm>
#include <charconv>
#include <optional>
#include <string_view>

namespace tamborly {

namespace {

void playButtonSound() {
    if (SoundManager* sound = SoundManager::Instance()) sound->PlayButtonSound();
}

// The rating a star's name spells, or nullopt.
std::optional<int> ratingOf(std::string_view name) {
    int rating = 0;
    const auto [end, failed] = std::from_chars(name.data(), name.data() + name.size(), rating);
    // The whole name must be digits: "3" gives 3, while "3a" stops before the end and an empty
    // name fails, both giving nullopt.
    if (failed != std::errc{} || end != name.data() + name.size()) return std::nullopt;
    return rating;
}

void popMenu() {
    if (GameNavigationController* navigation = GameNavigationController::Instance()) navigation->PopMenu();
}

}  // namespace

void RateScript::onCreate() {
    // Emptied first so that a second creation does not append the same stars again.
    stars.clear();
    if (platform::SceneObject* root = starsRoot.get()) {
        for (platform::SceneObject* star : root->children()) stars.emplace_back(star);
    }
    // Until a star is tapped the rating counts as 1, so pressing rate straight away takes the mail
    // path.
    currentStars = 1;
}

// The index must be below stars.size(); both loops that call this keep to that. A star that is
// gone or has no widget is passed over.
void RateScript::showStar(std::size_t index, const std::string& picture) {
    platform::SceneObject* star = stars[index].get();
    auto* widget = star ? star->getComponent<platform::ui::Widget>() : nullptr;
    if (widget) widget->pictureName = picture;  // the star keeps its drawn size
}

void RateScript::DisableAll() {
    for (std::size_t i = 0; i < stars.size(); ++i) showStar(i, emptyStar);
}

void RateScript::Enable(int count) {
    // Emptying the whole row first lets a rating go down: from 4 to 2, stars 3 and 4 must lose
    // their full picture.
    DisableAll();
    // A negative count is raised to 0 before the cast, which would otherwise turn it into a huge
    // number. With five stars, 9 fills five and -1 fills none.
    const std::size_t full = std::min(stars.size(), static_cast<std::size_t>(std::max(count, 0)));
    for (std::size_t i = 0; i < full; ++i) showStar(i, fullStar);
}

void RateScript::btnStarClicked(platform::SceneObject& star) {
    playButtonSound();
    const auto rating = ratingOf(star.name);
    // The test against 1 comes before the unsigned cast, so only positive ratings are compared
    // with the row's size.
    if (!rating || *rating < 1 || static_cast<std::size_t>(*rating) > stars.size()) {
        platform::log::errorOnce("rate:star-name", "rate star '" + star.name + "' is not named by a rating from 1 to the number of stars; tap ignored");
        return;
    }
    Enable(*rating);
    currentStars = *rating;
}

void RateScript::btnNotNow(platform::SceneObject& obj) {
    obj.localScale = {1, 1, 1};
    playButtonSound();
    popMenu();
}

void RateScript::btnRate(platform::SceneObject& obj) {
    obj.localScale = {1, 1, 1};
    playButtonSound();
    popMenu();
    if (currentStars > 2) {
        platform::links::open(std::string(kStorePage) + kApplicationIdentifier);
    } else {
        SendEmail();
    }
}

void RateScript::SendEmail() {
    // Only the subject and body are escaped; the address goes into the link exactly as the scene
    // data gives it.
    platform::links::open("mailto:" + feedbackAddress + "?subject=" + MyEscapeURL(kMailSubject) + "&body=" + MyEscapeURL(kMailBody));
}

std::string RateScript::MyEscapeURL(std::string_view url) {
    constexpr std::string_view kReserved = "@&;:<>=?\"'/\\!#%+$,{}|^[]`";
    constexpr char kHex[] = "0123456789abcdef";
    std::string escaped;
    for (const char c : url) {
        // As a plain char, a byte above 127 may be negative and would give a wrong table index
        // below.
        const auto byte = static_cast<unsigned char>(c);
        if (byte == ' ') {
            escaped += "%20";
        } else if (byte < 32 || byte > 126 || kReserved.find(c) != std::string_view::npos) {
            escaped += '%';
            // High half first, then low: '?' is 0x3f and becomes "%3f", a newline becomes "%0a".
            escaped += kHex[byte >> 4];
            escaped += kHex[byte & 0xf];
        } else {
            escaped += c;
        }
    }
    return escaped;
}

}  // namespace tamborly
