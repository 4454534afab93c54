// newest_alive.hpp - the newest living one of a kind, whatever order they are made and go in.
#pragma once

#include <algorithm>
#include <vector>

namespace platform {

// Held by each one of a kind whose newest living member is looked up (the engine being run,
// the log-once memory in use). Lifetimes need not nest: one replaced through its owner goes
// after its replacement was made. So each leaves the line from wherever it stands, and the
// newest is always one that still lives.
template <typename T>
class NewestAlive {
public:
    explicit NewestAlive(T& self) : self_(self) { line().push_back(&self_); }
    ~NewestAlive() { std::erase(line(), &self_); }
    NewestAlive(const NewestAlive&) = delete;
    NewestAlive& operator=(const NewestAlive&) = delete;

    static T* newest() { return line().empty() ? nullptr : line().back(); }

    // Newest again until a later one is made: an engine going after a newer one runs its own
    // destruction steps.
    void becomeNewest() {
        std::erase(line(), &self_);
        line().push_back(&self_);
    }

private:
    static std::vector<T*>& line() {
        static std::vector<T*> living;  // oldest first; outlives games: kept by the living themselves
        return living;
    }

    T& self_;
};

}  // namespace platform
