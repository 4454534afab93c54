// SceneDump.cpp - walking the scene into JSON.
#include "app/SceneDump.hpp"

#include "app/JsonText.hpp"
#include "platform/output_file.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/label.hpp"
#include "platform/ui/touch_area.hpp"
#include "platform/ui/widget.hpp"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace tamborly::app {

namespace {

std::string shortTypeName(const platform::Component& component) {
    int status = 0;
    // __cxa_demangle hands back memory from malloc, which the caller must release with free, hence
    // the deleter.
    std::unique_ptr<char, decltype(&std::free)> demangled(abi::__cxa_demangle(typeid(component).name(), nullptr, nullptr, &status), &std::free);
    // On failure the demangled pointer is null, so the raw type name is used instead.
    std::string name = status == 0 ? demangled.get() : typeid(component).name();
    // Keeps what follows the last "::", so tamborly::SoundManager becomes SoundManager.
    if (const auto scope = name.rfind("::"); scope != std::string::npos) name.erase(0, scope + 2);
    return name;
}

std::string pathOf(const platform::SceneObject& object) {
    std::string path = object.name;
    // Climbs from the object to its root, putting each parent in front: "cup", then "tray/cup",
    // then "kitchen/tray/cup". Siblings of the same name get the same path.
    for (const platform::SceneObject* p = object.parent(); p; p = p->parent()) path = p->name + "/" + path;
    return path;
}

nlohmann::json describe(const platform::SceneObject& object) {
    // The position is written after conversion by worldToCanvas, so it is in canvas terms and not
    // in the scene's own world units.
    const platform::Vec3 world = platform::ui::worldToCanvas(object.worldPosition());
    nlohmann::json entry{{"path", pathOf(object)}, {"name", object.name}, {"tag", object.tag}, {"position", {world.x, world.y}}};
    nlohmann::json components = nlohmann::json::array();
    for (const auto& c : object.components()) components.push_back(shortTypeName(*c));
    entry["components"] = components;
    if (const auto* widget = object.getComponent<platform::ui::Widget>()) {
        entry["size"] = {widget->width, widget->height};
        entry["picture"] = widget->pictureName;
    }
    if (const auto* label = object.getComponent<platform::ui::Label>()) entry["text"] = label->text;
    if (const auto* drawable = object.getComponent<platform::ui::Drawable>()) entry["depth"] = drawable->depth;
    // A volume that is switched off is left out, so an entry without "touchArea" has no active
    // box.
    if (const auto* volume = object.getComponent<platform::BoxVolume>(); volume && volume->isActiveAndEnabled()) {
        const platform::ui::CanvasBox drawn = platform::ui::drawnBox(*volume);
        // The touch area is the drawn box after padToThumb. Both are written as min x, min y, max
        // x, max y, so that the two can be compared.
        const platform::ui::CanvasBox touch = platform::ui::padToThumb(drawn);
        entry["volume"] = {drawn.minX, drawn.minY, drawn.maxX, drawn.maxY};
        entry["touchArea"] = {touch.minX, touch.minY, touch.maxX, touch.maxY};
    }
    return entry;
}

}  // namespace

nlohmann::json dumpScene(const platform::Engine& engine) {
    nlohmann::json objects = nlohmann::json::array();
    // sceneHash is taken over this text, so the order of the objects and the fields written by
    // describe are part of it. Adding a field changes the hash, and recordings made before no
    // longer match.
    for (const auto& object : engine.objects()) {
        if (object->activeInHierarchy()) objects.push_back(describe(*object));
    }
    return {{"scene", engine.sceneName()}, {"objects", objects}};
}

bool writeSceneDump(const platform::Engine& engine, const std::filesystem::path& file) {
    return platform::output::write(file, jsonText(dumpScene(engine), 2, "scene dump") + '\n', "scene dump");
}

}  // namespace tamborly::app
