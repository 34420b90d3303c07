/*
 * Loads registered scenes by name and searches the objects of those present. A load destroys what
 * is not kept when it replaces, picks the active scene, builds the objects and then raises the
 * loaded event. Each root carries the build index of the scene it was made for, and the world's
 * mark for new roots follows the active scene except while another one is being built.
 * Asynchronous loads take the same path after posting themselves through the engine.
 */
#include "platform/scene/Scenes.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/scene/World.h"

namespace {

constexpr float kReadyToActivate = 0.9f;

struct Entry {
    std::string name;
    Action build;
};

/// A scene's objects are marked with its build index.
struct Catalogue {
    std::vector<Entry> entries;
    std::string active;
    Event<const std::string&> loaded;
};

Catalogue& TheCatalogue() {
    return PerRun<Catalogue>();
}

void DestroyAllButKept() {
    World& world = World::Get();
    const auto goes = [](int scene) { return scene != World::kKeptAcrossScenes; };
    // Callbacks may create new roots while the old ones go, so the roots are collected again until
    // none is left.
    for (auto roots = world.RootsOf(goes); !roots.empty(); roots = world.RootsOf(goes)) {
        for (const auto& root : roots) {
            // Destroying an earlier root may have taken this one along.
            if (root) world.DestroyNow(*root);
        }
    }
}

bool Build(int index) {
    World& world = World::Get();
    world.sceneForNewRoots = index;
    bool built = false;
    Engine::Guard("building a scene", [&] {
        // Roots that OnCreate or OnEnable make during this call get the new scene's mark too.
        world.Build(TheCatalogue().entries[index].build);
        // Reached only when the builder did not throw; the guard keeps the exception from the
        // caller.
        built = true;
    });
    // After an additive load of scene 2 while scene 0 is active, new roots are marked 0 again.
    world.sceneForNewRoots = Scenes::IndexOf(Scenes::ActiveName());
    return built;
}

bool Load(const std::string& name, LoadMode mode) {
    const int index = Scenes::IndexOf(name);
    if (index < 0) {
        Log::Error("There is no scene \"{}\"", name);
        return false;
    }
    // Must come before the build: when a scene replaces itself, old and new roots carry the same
    // mark.
    if (mode == LoadMode::Replace) DestroyAllButKept();
    // An additive load becomes the active scene only when there is none yet.
    if (mode == LoadMode::Replace || Scenes::ActiveName().empty()) Scenes::SetActive(name);
    if (!Build(index)) return false;
    Engine::Guard("the scene-loaded notification", [&] { Scenes::Loaded()(name); });
    return true;
}

void Advance(std::shared_ptr<SceneLoad> load, std::string name, LoadMode mode) {
    // The first call finds 0, leaves 0.9 and posts itself again; from the second call on the value
    // is 0.9 and the load may go ahead.
    const bool ready = std::exchange(load->progress, kReadyToActivate) == kReadyToActivate;
    // The posted action shares ownership, so the load goes on even if the caller drops its
    // pointer.
    if (!ready || !load->allowActivation) return Engine::Post([=] { Advance(load, name, mode); });
    load->isDone = Load(name, mode);
    load->hasFailed = !load->isDone;
    if (load->isDone) load->progress = 1;
}

Ref<SceneObject> FindActive(const std::vector<SceneObject*>& objects, std::string SceneObject::*field,
                            std::string_view value) {
    for (SceneObject* object : objects) {
        // Nothing below an inactive object is active, so its subtree is skipped whole.
        if (!object->IsActive()) continue;
        if (object->*field == value) return object;
        if (const auto found = FindActive(object->Children(), field, value)) return found;
    }
    return {};
}

}  // namespace

void Scenes::Register(std::string name, Action build) {
    TheCatalogue().entries.push_back({std::move(name), std::move(build)});
}

int Scenes::Count() {
    return static_cast<int>(TheCatalogue().entries.size());
}

std::string Scenes::NameAt(int buildIndex) {
    return buildIndex >= 0 && buildIndex < Count() ? TheCatalogue().entries[buildIndex].name : "";
}

int Scenes::IndexOf(std::string_view name) {
    const auto& entries = TheCatalogue().entries;
    // Of two scenes with the same name, the one registered first is found.
    const auto found = std::ranges::find(entries, name, &Entry::name);
    return found == entries.end() ? -1 : static_cast<int>(found - entries.begin());
}

std::shared_ptr<SceneLoad> Scenes::LoadAsync(std::string name, LoadMode mode) {
    const auto load = std::make_shared<SceneLoad>();
    Engine::Post([=] { Advance(load, name, mode); });
    return load;
}

void Scenes::LoadNow(std::string name) {
    Load(name, LoadMode::Replace);
}

const std::string& Scenes::ActiveName() {
    return TheCatalogue().active;
}

void Scenes::SetActive(std::string_view name) {
    if (IndexOf(name) < 0) return;
    TheCatalogue().active = name;
    // Changed together with the active name, so that new roots belong to the scene reported as
    // active.
    World::Get().sceneForNewRoots = IndexOf(name);
}

Event<const std::string&>& Scenes::Loaded() {
    return TheCatalogue().loaded;
}

const std::vector<SceneObject*>& Scenes::Roots() {
    return World::Get().roots;
}

Ref<SceneObject> Scenes::FindByTag(std::string_view tag) {
    return FindActive(Roots(), &SceneObject::tag, tag);
}

Ref<SceneObject> Scenes::FindByName(std::string_view name) {
    return FindActive(Roots(), &SceneObject::name, name);
}
