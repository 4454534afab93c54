// StoreCongratzPopup.hpp - the popup after a rewarded video: 5 s after it is shown it fades
// out with the alpha tween on its root, and 1 s later it closes itself. It has no button.
#pragma once

#include "navigation/BasePanel.hpp"

namespace tamborly {

class StoreCongratzPopup : public BasePanel {
public:
    static constexpr float kShownSeconds = 5.0f;  // scaled, before the fade
    static constexpr float kFadeSeconds = 1.0f;   // scaled, from the fade to the close

    void HidePopup();
    void PopPanel();

    TAMBORLY_METHODS(platform::bindMethod<&StoreCongratzPopup::HidePopup>("HidePopup"),
                     platform::bindMethod<&StoreCongratzPopup::PopPanel>("PopPanel"),
                     platform::bindMethod<&BasePanel::BackBtnPressed>("BackBtnPressed"))

protected:
    void onCreate() override;
};

}  // namespace tamborly
