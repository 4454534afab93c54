// bench_store.cpp - cost of committing progress: ten keys changed, then save(), on a store the
// size of a long game (three keys per level for 100 levels). Budget: under 0.2 ms.
#include "platform/settings_store.hpp"

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

void BM_StoreSave(benchmark::State& state) {
    std::string folder = std::filesystem::temp_directory_path().string() + "/bench_store.XXXXXX";
    if (!::mkdtemp(folder.data())) {
        state.SkipWithError("cannot create a temp folder");
        return;
    }
    {
        platform::SettingsStore store(folder + "/progress.db");
        for (int level = 0; level < 100; ++level) {
            const std::string prefix = "Level" + std::to_string(level);
            store.setInt(prefix + "LockStatus", 1);
            store.setInt(prefix + "NumberofStars", 0);
            store.setInt(prefix + "Completed", 0);
        }
        store.save();

        std::vector<std::string> starKeys;
        for (int level = 0; level < 9; ++level) {
            starKeys.push_back("Level" + std::to_string(level) + "NumberofStars");
        }
        int round = 0;
        for (auto _ : state) {
            ++round;  // every value changes, so every key is written
            for (const std::string& key : starKeys) store.setInt(key, round % 4);
            store.setString("TotalPlayerCoins", std::to_string(round));
            store.save();
        }
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_StoreSave)->Unit(benchmark::kMicrosecond);

}  // namespace
