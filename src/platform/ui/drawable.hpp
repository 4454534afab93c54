// drawable.hpp - what every drawn thing shares: a drawing depth, a render queue, a colour
// with its opacity. Draw order: render queue first, then depth, then the order of creation.
// Widgets and labels share one queue; effects pick a queue before or after it.
#pragma once

#include "platform/component.hpp"
#include "platform/math.hpp"

namespace platform::ui {

inline constexpr int kWidgetQueue = 3000;

// What a drawable is drawn with. Every drawable shares one until it is given its own copy.
struct Material {
    int renderQueue = kWidgetQueue;
};

class Drawable : public Component {
public:
    int depth = 0;                  // higher draws on top and is touched first
    Color color;                    // color.a is the opacity, 0..1

    const Material& material() const { return material_ ? *material_ : sharedMaterial(); }
    // A material the caller owns and keeps alive while set; nullptr: the shared one again.
    void setMaterial(Material* own) { material_ = own; }
    int renderQueue() const { return material().renderQueue; }
    static const Material& sharedMaterial();

    float alpha() const { return color.a; }
    void setAlpha(float alpha) { color.a = clamp01(alpha); }

    // The opacity as drawn: this one's times that of every drawable above it (a panel fading
    // out takes its contents with it).
    float worldAlpha() const;

private:
    Material* material_ = nullptr;
};

// The depth an object is touched at: its drawable's, or 0 without one.
int touchDepth(const SceneObject& object);

}  // namespace platform::ui
