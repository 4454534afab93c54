// DustBin.hpp - the dustbin's lid: open while something is over it (a popup's full-screen
// blocker aside), closed when anything leaves or on the frame after an item was thrown away.
// Child 0 of its object is the penalty popup. The object is tagged "dustbin"; items throw
// themselves away (KitchenItem.hpp).
#pragma once

#include "platform/component.hpp"

#include <string>

namespace tamborly {

class DustBin : public platform::Component {
public:
    std::string dustBinOpenSprite;    // picture names
    std::string dustBinClosedSprite;
    static inline bool isdestroyed = false;  // set by an item just thrown away

    void resetDustBin();

    void onTriggerEnter(platform::BoxVolume& other) override;
    void onTriggerLeave(platform::BoxVolume& other) override;

    TAMBORLY_METHODS(platform::bindMethod<&DustBin::resetDustBin>("resetDustBin"))

protected:
    void onCreate() override;
    void update() override;

private:
    void show(const std::string& picture);
};

}  // namespace tamborly
