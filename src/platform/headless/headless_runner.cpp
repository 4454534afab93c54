// headless_runner.cpp - virtual frames and injected input.
#include "platform/headless/headless_runner.hpp"

#include "platform/device_clock.hpp"

namespace platform::headless {

// Drives an engine frame by frame on simulated time and feeds it made-up pointer and key input.
// The input calls only queue events, which wait until a later step runs a frame, so the tap and
// drag helpers alternate between queueing and stepping. All stepping ends in stepBy, which also
// moves the pinned device clock.
HeadlessRunner::HeadlessRunner(Engine& engine) : engine_(engine) {}

void HeadlessRunner::step(int frames) {
    for (int i = 0; i < frames; ++i) stepBy(kFrameSeconds);
}

void HeadlessRunner::stepBy(float seconds) {
    engine_.runFrame(seconds);
    // Taken after the frame from the engine's own total, so the device clock follows engine time
    // instead of a second sum kept here.
    DeviceClock::advancePinned(engine_.time().unscaledTime);
}

void HeadlessRunner::runFor(double seconds) {
    // Frames are counted up front, so float sums never add or drop a frame.
    const auto frames = static_cast<long long>(seconds / kFrameSeconds + 0.5);
    // Rounded to the nearest frame: 0.5 s runs 30 frames, 0.005 s runs none.
    for (long long i = 0; i < frames && !engine_.quitRequested(); ++i) step();
}

void HeadlessRunner::touchDown(float x, float y, int finger) {
    engine_.input().push({PointerEvent::Type::Down, finger, x, y});
}

void HeadlessRunner::touchMove(float x, float y, int finger) {
    engine_.input().push({PointerEvent::Type::Move, finger, x, y});
}

void HeadlessRunner::touchUp(float x, float y, int finger) {
    engine_.input().push({PointerEvent::Type::Up, finger, x, y});
}

void HeadlessRunner::wheel(float x, float y, float notches) {
    engine_.input().push({PointerEvent::Type::Wheel, 0, x, y, notches});
}

void HeadlessRunner::tap(float x, float y) {
    touchDown(x, y);
    step();
    touchUp(x, y);
    step();
}

void HeadlessRunner::drag(float fromX, float fromY, float toX, float toY, int frames) {
    touchDown(fromX, fromY);
    step();
    // Zero or a negative count becomes one move, which also keeps the division below valid.
    const int moves = frames > 0 ? frames : 1;
    for (int i = 1; i <= moves; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(moves);
        touchMove(fromX + (toX - fromX) * t, fromY + (toY - fromY) * t);
        step();
    }
    touchUp(toX, toY);
    step();
}

void HeadlessRunner::pressBack() { engine_.input().pressKey(Key::Back); }

void HeadlessRunner::loseFocus() { engine_.input().loseFocus(); }

}  // namespace platform::headless
