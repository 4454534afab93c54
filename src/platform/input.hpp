// input.hpp - what the backends feed the engine each frame: pointer events (mouse, fingers,
// injected touches) in canvas pixels, keys that went down, and the window losing the focus.
// What is queued for a frame can be read out and queued again: a recording keeps it.
#pragma once

#include <cstdint>
#include <vector>

namespace platform {

class Engine;

enum class Key : std::uint8_t { Back };  // Escape on desktops, the back key on phones

struct PointerEvent {
    enum class Type : std::uint8_t { Down, Move, Up, Wheel };
    Type type = Type::Down;
    int pointerId = 0;
    float x = 0, y = 0;  // canvas pixels: origin at the centre, y up
    float wheel = 0;     // Wheel: notches turned at (x, y), positive away from the user (up)
};

// All the input one frame takes in.
struct FrameInput {
    std::vector<PointerEvent> pointers;
    std::uint32_t keys = 0;  // a bit per Key
    bool focusLost = false;
};

// Turns pointer events into presses, drags and clicks (the UI toolkit installs one).
class InputRouter {
public:
    virtual ~InputRouter() = default;
    virtual void route(Engine& engine, const PointerEvent& event) = 0;
};

class Input {
public:
    void push(const PointerEvent& event) { pending_.push_back(event); }
    void pressKey(Key key) { keysNext_ |= bit(key); }
    bool keyDown(Key key) const { return (keysThisFrame_ & bit(key)) != 0; }
    void loseFocus() { focusLostNext_ = true; }
    bool focusLost() const { return focusLostThisFrame_; }  // this frame
    // The screen stands upright (a phone's page turned to portrait): kept until it turns back.
    void setPortrait(bool portrait) { portrait_ = portrait; }
    bool portrait() const { return portrait_; }

    // What the next frame will take in, so far.
    FrameInput queued() const { return {pending_, keysNext_, focusLostNext_}; }
    void queue(const FrameInput& frame) {
        pending_.insert(pending_.end(), frame.pointers.begin(), frame.pointers.end());
        keysNext_ |= frame.keys;
        focusLostNext_ = focusLostNext_ || frame.focusLost;
    }

    // Engine side: called once at the start of each frame.
    std::vector<PointerEvent>& beginFrame() {
        keysThisFrame_ = keysNext_;
        keysNext_ = 0;
        focusLostThisFrame_ = focusLostNext_;
        focusLostNext_ = false;
        routing_.swap(pending_);
        pending_.clear();
        return routing_;
    }

private:
    static std::uint32_t bit(Key key) { return 1u << static_cast<unsigned>(key); }
    std::vector<PointerEvent> pending_;
    std::vector<PointerEvent> routing_;
    std::uint32_t keysNext_ = 0;
    std::uint32_t keysThisFrame_ = 0;
    bool focusLostNext_ = false;
    bool focusLostThisFrame_ = false;
    bool portrait_ = false;
};

}  // namespace platform
