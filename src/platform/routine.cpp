// routine.cpp - the routine scheduler: slots of started routines, resumed by the engine's
// frame loop when their waits are over.
#include "platform/routine.hpp"

#include "platform/log.hpp"

#include <array>
#include <new>

namespace platform {

namespace {

// Routine frames by size class of 64 bytes, up to 4 KiB; larger ones go to the heap as usual.
// Main thread only, like everything in the engine.
constexpr std::size_t kFrameGranule = 64;
// Classes are indexed 0 to 63, so the largest pooled block is 63 * 64 = 4032 bytes; 4033 bytes
// round up to class 64 and go to the heap.
constexpr std::size_t kPooledClasses = 64;
// Holds only blocks not in use; a live frame is in no bucket, so the destructor does not touch it.
struct FramePool {
    std::array<std::vector<void*>, kPooledClasses> buckets;
    ~FramePool() {
        for (auto& bucket : buckets) {
            for (void* frame : bucket) ::operator delete(frame);
        }
    }
};
std::array<std::vector<void*>, kPooledClasses>& framePool() {
    static FramePool pool;  // outlives games: memory for routine frames, reused
    return pool.buckets;
}
// Rounds up: 64 bytes are class 1, 65 bytes class 2.
std::size_t sizeClass(std::size_t size) { return (size + kFrameGranule - 1) / kFrameGranule; }

}  // namespace

void* Routine::promise_type::operator new(std::size_t size) {
    const std::size_t cls = sizeClass(size);
    if (cls >= kPooledClasses) return ::operator new(size);
    auto& bucket = framePool()[cls];
    // Allocates the full class size rather than `size`, so the block can later serve any frame of
    // the class: a 100-byte frame gets 128 bytes.
    if (bucket.empty()) return ::operator new(cls * kFrameGranule);
    void* frame = bucket.back();
    bucket.pop_back();
    return frame;
}

// Must derive the class exactly as operator new does, or a block would land in a bucket of larger
// frames.
void Routine::promise_type::operator delete(void* frame, std::size_t size) {
    const std::size_t cls = sizeClass(size);
    if (cls >= kPooledClasses) {
        ::operator delete(frame);
        return;
    }
    framePool()[cls].push_back(frame);
}

// Runs while the exception is being handled, so the bare `throw` raises it again to find its type.
// Returning normally sends the coroutine to its final suspend, where step() sees it done and
// releases it.
void Routine::promise_type::unhandled_exception() {
    try {
        throw;
    } catch (const std::exception& e) {
        log::error("routine ended by an exception: {}", e.what());
    } catch (...) {
        log::error("routine ended by an unknown exception");
    }
}

// Leaves the wait on the promise for resumeDue() to check. At clock 2.0 a wait of 0.5 is due at
// 2.5; the frame number keeps even a zero wait from ending in the frame it began.
void WaitSeconds::await_suspend(Routine::Handle handle) const noexcept {
    auto& promise = handle.promise();
    promise.wait = WaitKind::Seconds;
    promise.due = promise.scheduler->now() + static_cast<double>(seconds);
    promise.suspendedFrame = promise.scheduler->frame();
}

void WaitFrame::await_suspend(Routine::Handle handle) const noexcept {
    auto& promise = handle.promise();
    promise.wait = WaitKind::Frame;
    promise.suspendedFrame = promise.scheduler->frame();
}

// ---- handle ----

bool RoutineHandle::running() const { return scheduler_ && scheduler_->find(index_, generation_); }

// Also true for a pause asked for during the routine's own step, before it has taken effect.
bool RoutineHandle::paused() const {
    const auto* slot = scheduler_ ? scheduler_->find(index_, generation_) : nullptr;
    return slot && (slot->state == RoutineScheduler::State::Paused || slot->pauseRequested);
}

void RoutineHandle::pause() {
    auto* slot = scheduler_ ? scheduler_->find(index_, generation_) : nullptr;
    if (!slot) return;
    if (slot->state == RoutineScheduler::State::Running) {
        slot->pauseRequested = true;  // takes effect when it next suspends
    } else {
        // The stored wait stays on the promise, but only Waiting slots are checked, so its time
        // can pass without effect.
        slot->state = RoutineScheduler::State::Paused;
    }
}

void RoutineHandle::resume() {
    auto* slot = scheduler_ ? scheduler_->find(index_, generation_) : nullptr;
    if (!slot) return;
    if (slot->state == RoutineScheduler::State::Running) {
        // Resuming a routine in the middle of its step just withdraws a pending pause.
        slot->pauseRequested = false;
        return;
    }
    // A routine that is merely waiting is left alone, so its wait is not cut short.
    if (slot->state != RoutineScheduler::State::Paused) return;
    scheduler_->step(index_);
}

void RoutineHandle::stop() {
    auto* slot = scheduler_ ? scheduler_->find(index_, generation_) : nullptr;
    if (!slot) return;
    if (slot->state == RoutineScheduler::State::Running) {
        slot->stopRequested = true;  // a routine stopping itself ends when it suspends
        return;
    }
    scheduler_->release(*slot);
}

// ---- scheduler ----

RoutineScheduler::~RoutineScheduler() {
    for (auto& slot : slots_) {
        // A Running slot is skipped because destroying a coroutine that is not suspended is
        // undefined.
        if (slot.state != State::Free && slot.state != State::Running) release(slot);
    }
}

RoutineHandle RoutineScheduler::start(Component& owner, Routine routine) {
    // Ownership of the frame passes from the Routine to the slot; from here release() destroys it.
    Routine::Handle handle = routine.release();
    if (!handle) return {};
    // Needed before the first step, since the waits read the clock through this pointer.
    handle.promise().scheduler = this;

    std::uint32_t index;
    if (!freeSlots_.empty()) {
        index = freeSlots_.back();
        freeSlots_.pop_back();
    } else {
        index = static_cast<std::uint32_t>(slots_.size());
        slots_.emplace_back();
    }
    Slot& slot = slots_[index];
    slot.handle = handle;
    slot.owner = &owner;
    slot.state = State::Waiting;
    slot.stopRequested = false;
    slot.pauseRequested = false;
    // Made before step(), because a routine that ends in its first step bumps the slot's
    // generation; the returned handle then correctly reports it as not running.
    const RoutineHandle kept{this, index, slot.generation};
    step(index);
    return kept;
}

void RoutineScheduler::step(std::uint32_t index) {
    // `slots_` may grow while the routine runs (it can start others): index, never a reference.
    slots_[index].state = State::Running;
    // Clears the old wait, so a finished one cannot make the routine due again.
    slots_[index].handle.promise().wait = WaitKind::None;
    slots_[index].handle.resume();

    // Looked up afresh, as the routine may have started others and moved the slots.
    Slot& slot = slots_[index];
    if (slot.handle.done() || slot.stopRequested) {
        release(slot);
        return;
    }
    slot.state = slot.pauseRequested ? State::Paused : State::Waiting;
    slot.pauseRequested = false;
}

// `slot` must be an element of `slots_`, as its index comes from its address. The slot is cleared
// and its generation raised before the frame is destroyed, because destructors of the routine's
// locals may call back in; old handles then no longer find it.
void RoutineScheduler::release(Slot& slot) {
    Routine::Handle handle = slot.handle;
    slot.handle = {};
    slot.owner = nullptr;
    slot.state = State::Free;
    slot.stopRequested = false;
    slot.pauseRequested = false;
    ++slot.generation;
    freeSlots_.push_back(static_cast<std::uint32_t>(&slot - slots_.data()));
    if (handle) handle.destroy();
}

void RoutineScheduler::resumeDue(double scaledNow, std::uint64_t frame) {
    // Set first, so waits begun during this pass count from this frame.
    setClock(scaledNow, frame);
    // Taken once, so slots appended by routines started in this pass are not visited.
    const std::size_t count = slots_.size();
    for (std::uint32_t i = 0; i < count; ++i) {
        const Slot& slot = slots_[i];
        if (slot.state != State::Waiting) continue;
        const auto& promise = slot.handle.promise();
        const bool due = (promise.wait == WaitKind::Seconds && promise.due <= scaledNow && promise.suspendedFrame < frame) ||
                         (promise.wait == WaitKind::Frame && promise.suspendedFrame < frame);
        if (due) step(i);
    }
}

// There is no frame check, so a routine can go on at each of several physics steps within one
// frame.
void RoutineScheduler::resumePhysicsWaiters() {
    const std::size_t count = slots_.size();
    for (std::uint32_t i = 0; i < count; ++i) {
        const Slot& slot = slots_[i];
        if (slot.state == State::Waiting && slot.handle.promise().wait == WaitKind::PhysicsStep) step(i);
    }
}

void RoutineScheduler::stopAllOf(const Component& owner) {
    for (auto& slot : slots_) {
        if (slot.owner != &owner) continue;
        if (slot.state == State::Running) {
            // A running routine cannot be destroyed from within its own step; step() releases it
            // when it suspends.
            slot.stopRequested = true;
        } else if (slot.state != State::Free) {
            release(slot);
        }
    }
}

std::size_t RoutineScheduler::waitingCount() const {
    std::size_t count = 0;
    for (const auto& slot : slots_) count += slot.state == State::Waiting || slot.state == State::Paused;
    return count;
}

// A slot is reused after release, so the index alone is not enough: a handle from an earlier use
// carries an older generation and gets nullptr.
RoutineScheduler::Slot* RoutineScheduler::find(std::uint32_t index, std::uint32_t generation) {
    if (index >= slots_.size()) return nullptr;
    Slot& slot = slots_[index];
    return slot.generation == generation && slot.state != State::Free ? &slot : nullptr;
}

const RoutineScheduler::Slot* RoutineScheduler::find(std::uint32_t index, std::uint32_t generation) const {
    return const_cast<RoutineScheduler*>(this)->find(index, generation);
}

}  // namespace platform
