// RateScript.hpp - the rate-us panel: a row of stars to choose a rating, then rate (3 stars or
// more open the game's page in the app store, fewer a feedback mail) or decline. The star
// buttons are the direct children of starsRoot, named by their rating ("1", "2", ...).
#pragma once

#include "navigation/BasePanel.hpp"
#include "platform/ref.hpp"

#include <string>
#include <string_view>
#include <vector>

namespace tamborly {

class RateScript : public BasePanel {
public:
    static constexpr const char* kApplicationIdentifier = "org.tamborly.game";
    // An https page opens in the browser build and on any desktop; a store scheme needs a handler.
    static constexpr const char* kStorePage = "https://store.tamborly.org/details?id=";
    static constexpr const char* kMailSubject = "Deficiencies in Tamborly ";
    static constexpr const char* kMailBody = "Hello! Following is what I think can improve the game \n";

    std::string emptyStar;  // picture names
    std::string fullStar;
    std::vector<platform::Ref<platform::SceneObject>> stars;
    platform::Ref<platform::SceneObject> starsRoot;
    int currentStars = 1;
    std::string feedbackAddress;  // a setting of the game (scene data)

    void btnStarClicked(platform::SceneObject& star);
    void btnNotNow(platform::SceneObject& obj);
    void btnRate(platform::SceneObject& obj);

    void DisableAll();
    void Enable(int count);
    void SendEmail();
    // Percent-encodes every byte of `url` that a link must not carry as it is (lowercase hex).
    static std::string MyEscapeURL(std::string_view url);

    TAMBORLY_METHODS(platform::bindMethod<&RateScript::btnStarClicked>("btnStarClicked"),
                     platform::bindMethod<&RateScript::btnNotNow>("btnNotNow"),
                     platform::bindMethod<&RateScript::btnRate>("btnRate"),
                     platform::bindMethod<&BasePanel::BackBtnPressed>("BackBtnPressed"))

protected:
    void onCreate() override;

private:
    void showStar(std::size_t index, const std::string& picture);
};

}  // namespace tamborly
