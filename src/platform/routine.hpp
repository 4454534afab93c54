// routine.hpp - timed routines as C++20 coroutines. A routine is a member function returning
// Routine that co_awaits waits:
//
//     Routine Customer::StartOrderTime() {
//         while (fill > 0) { fill -= step; co_await waitSeconds(0.1f); }
//     }
//
// The scheduler (one per engine) owns every started routine. A routine can be kept through its
// RoutineHandle, paused, resumed (its next step runs at once, the rest of the wait is dropped)
// and stopped; the routines of a component stop when its object is destroyed or deactivated.
// Budget: suspending and resuming allocate nothing; only starting a routine allocates its frame.
#pragma once

#include "platform/coroutine.hpp"

#include <cstdint>
#include <exception>
#include <utility>
#include <vector>

namespace platform {

class Component;
class RoutineScheduler;

enum class WaitKind : std::uint8_t { None, Seconds, PhysicsStep, Frame };

class [[nodiscard]] Routine {
public:
    struct promise_type {
        RoutineScheduler* scheduler = nullptr;
        WaitKind wait = WaitKind::None;
        double due = 0;             // scaled seconds, for WaitKind::Seconds
        std::uint64_t suspendedFrame = 0;

        Routine get_return_object() { return Routine{Handle::from_promise(*this)}; }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();

        // Frames come from a free list, so a routine started every few seconds does not
        // touch the heap once warmed up.
        static void* operator new(std::size_t size);
        static void operator delete(void* frame, std::size_t size);
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : handle_(other.handle_) { other.handle_ = {}; }
    Routine& operator=(Routine&&) = delete;
    ~Routine() {
        if (handle_) handle_.destroy();
    }

    Handle release() { return std::exchange(handle_, {}); }

private:
    explicit Routine(Handle handle) : handle_(handle) {}
    Handle handle_;
};

// Awaitables. Seconds are scaled game time; a wait ends on the first frame after it elapsed.
struct WaitSeconds {
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle handle) const noexcept;
    void await_resume() const noexcept {}
};
struct WaitPhysicsStep {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle handle) const noexcept { handle.promise().wait = WaitKind::PhysicsStep; }
    void await_resume() const noexcept {}
};
struct WaitFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle handle) const noexcept;
    void await_resume() const noexcept {}
};

inline WaitSeconds waitSeconds(float seconds) { return {seconds}; }
inline WaitPhysicsStep waitPhysicsStep() { return {}; }
inline WaitFrame waitFrame() { return {}; }

// A kept routine. Empty (falsy) when it was never started; stays valid to call after the
// routine ended (calls then do nothing).
class RoutineHandle {
public:
    RoutineHandle() = default;

    bool running() const;   // started, not finished nor stopped (paused counts as running)
    bool paused() const;
    void pause();           // keeps its place; waits no longer run out
    void resume();          // performs its next step at once
    void stop();            // ends it; its frame is freed
    explicit operator bool() const { return scheduler_ != nullptr; }

private:
    friend class RoutineScheduler;
    RoutineHandle(RoutineScheduler* scheduler, std::uint32_t index, std::uint32_t generation)
        : scheduler_(scheduler), index_(index), generation_(generation) {}
    RoutineScheduler* scheduler_ = nullptr;
    std::uint32_t index_ = 0;
    std::uint32_t generation_ = 0;
};

class RoutineScheduler {
public:
    RoutineScheduler() = default;
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;
    ~RoutineScheduler();

    // Runs the routine's first step at once, then keeps it until it ends.
    RoutineHandle start(Component& owner, Routine routine);

    void resumeDue(double scaledNow, std::uint64_t frame);  // seconds and frame waits
    void resumePhysicsWaiters();                             // after each physics step
    void stopAllOf(const Component& owner);
    std::size_t waitingCount() const;

    double now() const { return now_; }
    std::uint64_t frame() const { return frame_; }
    void setClock(double scaledNow, std::uint64_t frame) {
        now_ = scaledNow;
        frame_ = frame;
    }

private:
    friend class RoutineHandle;
    enum class State : std::uint8_t { Free, Waiting, Running, Paused };
    struct Slot {
        Routine::Handle handle;
        Component* owner = nullptr;
        std::uint32_t generation = 0;
        State state = State::Free;
        bool stopRequested = false;
        bool pauseRequested = false;
    };

    Slot* find(std::uint32_t index, std::uint32_t generation);
    const Slot* find(std::uint32_t index, std::uint32_t generation) const;
    void step(std::uint32_t index);
    void release(Slot& slot);

    std::vector<Slot> slots_;
    std::vector<std::uint32_t> freeSlots_;
    double now_ = 0;
    std::uint64_t frame_ = 0;
};

}  // namespace platform
