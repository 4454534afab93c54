// Shop.hpp - the store panel: the player's coin total and a rewarded video worth 500 coins;
// a video watched to the end closes the store and shows the congratulation popup. While the
// adverts' spacing holds the next video back, the watch button counts down to it, and a tap
// on it then shakes the button instead of asking for a video that would be refused.
#pragma once

#include "navigation/BasePanel.hpp"
#include "platform/ref.hpp"
#include "platform/ui/label.hpp"

#include <string>

namespace tamborly {

class Shop : public BasePanel {
public:
    static constexpr const char* kWatchText = "WATCH";

    platform::Ref<platform::ui::Label> totalEarnedLabel;
    platform::Ref<platform::ui::Label> watchLabel;  // on the watch button: "WATCH", or the time left

    void rewardedVideo(platform::SceneObject& obj);
    void onCloseButton();
    // The ad service's report on the video asked for by rewardedVideo.
    void CompleteMethod(bool completed, const std::string& advertiser);

    TAMBORLY_METHODS(platform::bindMethod<&Shop::rewardedVideo>("rewardedVideo"),
                     platform::bindMethod<&Shop::onCloseButton>("onCloseButton"),
                     platform::bindMethod<&BasePanel::BackBtnPressed>("BackBtnPressed"))

protected:
    void onCreate() override;
    void update() override;

private:
    static int secondsUntilNextVideo();
};

}  // namespace tamborly
