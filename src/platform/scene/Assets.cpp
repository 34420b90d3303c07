/*
 * Keeps the run's catalogue of named templates and builds scene objects from them. Both
 * `Instantiate` forms go through `BuildInstance`, and the asynchronous ones reach them through
 * `LoadAsync`, which posts the lookup to the engine and hands over the result, or null.
 */
#include "platform/scene/Assets.h"

#include <map>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/scene/World.h"

namespace {

struct Catalogue {
    std::map<AssetKey, Template> templates;
};

SceneObject& BuildInstance(const Template& recipe, SceneObject* parent, const Builder& place) {
    // Checked before the object is created, so a refused template leaves nothing behind in the
    // scene.
    if (!recipe) throw std::logic_error("instantiated an empty template");
    SceneObject& root = SceneObject::Create(recipe.name, parent);
    World::Get().Build([&] {
        recipe.build(root);
        // Runs after the recipe, so the caller's position and rotation win over any that the
        // recipe gave the root.
        if (place) place(root);
    });
    return root;
}

}  // namespace

SceneObject& Instantiate(const Template& recipe, SceneObject* parent) {
    return BuildInstance(recipe, parent, {});
}

SceneObject& Instantiate(const Template& recipe, Vec3 position, Quat rotation, SceneObject* parent) {
    return BuildInstance(recipe, parent, [&](SceneObject& root) {
        root.SetPosition(position);
        root.SetRotation(rotation);
    });
}

AssetKey Assets::Register(std::string name, Builder build) {
    // Registering a name again replaces its template in place: pointers from `Find` stay good but
    // then show the new one.
    PerRun<Catalogue>().templates[name] = {name, std::move(build)};
    return name;
}

const Template* Assets::Find(const AssetKey& key) {
    const auto& templates = PerRun<Catalogue>().templates;
    const auto found = templates.find(key);
    return found == templates.end() ? nullptr : &found->second;
}

void Assets::LoadAsync(const AssetKey& key, std::function<void(const Template*)> done) {
    Engine::Post([key, done = std::move(done)] {
        // Looked up when the posted work runs, so an asset registered after the request is still
        // found.
        const Template* recipe = Find(key);
        if (!recipe) Log::Error("There is no asset \"{}\"", key);
        done(recipe);
    });
}

void Assets::InstantiateAsync(const AssetKey& key, Ref<SceneObject> parent,
                              std::function<void(Ref<SceneObject>)> done) {
    // The parent may be gone by the time this runs. Remembering that there was one tells that
    // case, which yields null, from a request without a parent, which builds at the top level.
    LoadAsync(key, [parent, hadParent = bool(parent), done = std::move(done)](const Template* recipe) {
        const bool possible = recipe && (parent || !hadParent);
        SceneObject* instance = possible ? &Instantiate(*recipe, parent.Get()) : nullptr;
        if (done) done(instance);
    });
}

void Assets::InstantiateAsync(const AssetKey& key, Vec3 position, Quat rotation,
                              std::function<void(Ref<SceneObject>)> done) {
    LoadAsync(key, [position, rotation, done = std::move(done)](const Template* recipe) {
        // A missing template still calls `done`, with null, so the caller hears of it.
        SceneObject* instance = recipe ? &Instantiate(*recipe, position, rotation) : nullptr;
        if (done) done(instance);
    });
}

void Assets::Release(Ref<SceneObject> instance) {
    // An empty reference is let pass, so releasing something already gone does nothing.
    if (instance) instance->Destroy();
}
