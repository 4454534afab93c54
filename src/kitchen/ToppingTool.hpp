// ToppingTool.hpp - what the salad and tomato tools share: an invisible handle over their
// bowl that shows a portion while held. Touching a burger bun while held, it drops the
// portion there (the bun's own rule adds the filling) and glides home, usable again 1 s
// later; released elsewhere it hides the portion and springs back.
#pragma once

#include "platform/component.hpp"
#include "platform/math.hpp"

#include <string>

namespace tamborly {

class ToppingTool : public platform::Component {
public:
    static constexpr float kGlideHomeSeconds = 0.7f;
    static constexpr float kUnlockSeconds = 1.0f;
    static constexpr int kRestingDepth = 10;

    void onPressed();
    void onReleased();
    void resetValues();  // the tool takes touches again

    void onTriggerEnter(platform::BoxVolume& other) override;

    TAMBORLY_METHODS(platform::bindMethod<&ToppingTool::onPressed>("onPressed"),
                     platform::bindMethod<&ToppingTool::onReleased>("onReleased"),
                     platform::bindMethod<&ToppingTool::resetValues>("resetValues"))

protected:
    enum class Release : unsigned char { Keep, Remove };  // what letting go does to the tool

    // The class's own fields: the portion's picture, the home and the held flag.
    ToppingTool(std::string* portion, platform::Vec3* home, bool* held, Release release = Release::Keep)
        : portion_(portion), home_(home), held_(held), release_(release) {}

    void onCreate() override;

private:
    void showPortion(bool shown);
    void goHome();

    std::string* portion_;
    platform::Vec3* home_;
    bool* held_;
    Release release_;
};

}  // namespace tamborly
