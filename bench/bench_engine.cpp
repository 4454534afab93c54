// Benchmarks of the engine's frame and of routine resumption. Budgets: a steady frame of the
// kitchen's size costs at most 1% of a 60 Hz frame (0.17 ms) and allocates nothing; one
// suspend and resume of a routine costs under 200 ns.
#include "platform/engine.hpp"
#include "platform/trigger_world.hpp"
#include "platform/ui/tween.hpp"

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

std::atomic<std::size_t> allocations{0};

class Spinner : public platform::Component {
public:
    float angle = 0;

protected:
    void update() override { angle += 1; }
};

class Waiter : public platform::Component {
public:
    platform::Routine waitLong() {
        for (;;) co_await platform::waitSeconds(1000.0f);
    }
    platform::Routine everyPhysicsStep() {
        for (;;) co_await platform::waitPhysicsStep();
    }
};

// 500 active objects with two components each; 100 trigger volumes, 50 pairs touching;
// 200 waiting routines; 20 running tweens.
void buildKitchenSizedScene(platform::Engine& engine) {
    for (int i = 0; i < 500; ++i) {
        platform::SceneObject& object = engine.createObject("object");
        object.localPosition = {static_cast<float>(i % 50) * 300.0f, static_cast<float>(i / 50) * 300.0f, 0};
        object.addComponent<Spinner>();
        if (i < 100) {
            auto& volume = object.addComponent<platform::BoxVolume>();
            volume.size = {10, 10, 0};
            if (i % 2 == 1) object.localPosition = engine.objects()[static_cast<std::size_t>(i - 1)]->localPosition + platform::Vec3{5, 0, 0};
        } else if (i < 120) {
            auto& tween = object.addComponent<platform::ui::ScaleTween>();
            tween.to = {2, 2, 2};
            tween.style = platform::ui::TweenStyle::PingPong;
        } else {
            object.addComponent<Waiter>();
        }
    }
    engine.settle();
    int started = 0;
    for (const auto& object : engine.objects()) {
        if (auto* waiter = object->getComponent<Waiter>(); waiter && started < 200) {
            waiter->startRoutine(waiter->waitLong());
            ++started;
        }
    }
}

void BM_EngineFrame(benchmark::State& state) {
    platform::Engine engine(1);
    buildKitchenSizedScene(engine);
    for (int i = 0; i < 120; ++i) engine.runFrame(1.0f / 60.0f);  // warm up: starts, contacts, pools
    const std::size_t allocationsBefore = allocations.load();
    for (auto _ : state) engine.runFrame(1.0f / 60.0f);
    state.counters["allocations_per_frame"] =
        benchmark::Counter(static_cast<double>(allocations.load() - allocationsBefore) / static_cast<double>(state.iterations()));
    state.counters["contacts"] = static_cast<double>(engine.triggers().contactCount());
    state.counters["waiting_routines"] = static_cast<double>(engine.routines().waitingCount());
}
BENCHMARK(BM_EngineFrame)->Unit(benchmark::kMicrosecond);

void BM_RoutineResume(benchmark::State& state) {
    platform::Engine engine(1);
    auto& waiter = engine.createObject("waiter").addComponent<Waiter>();
    engine.settle();
    waiter.startRoutine(waiter.everyPhysicsStep());
    for (auto _ : state) engine.routines().resumePhysicsWaiters();  // one suspend and resume
}
BENCHMARK(BM_RoutineResume);

}  // namespace

// Counts heap allocations, so a steady frame can show it makes none.
void* operator new(std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
