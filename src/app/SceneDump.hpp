// SceneDump.hpp - every active object as JSON (path, name, tag, world position, size, depth,
// components): the scene as a test or a person reads it without a picture.
#pragma once

#include "platform/engine.hpp"

#include <nlohmann/json.hpp>

#include <filesystem>

namespace tamborly::app {

nlohmann::json dumpScene(const platform::Engine& engine);
bool writeSceneDump(const platform::Engine& engine, const std::filesystem::path& file);  // false: logged

}  // namespace tamborly::app
