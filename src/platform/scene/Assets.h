#pragma once

#include "platform/scene/SceneObject.h"

/// Fills a new, empty object with children and components.
using Builder = std::function<void(SceneObject& root)>;

/// A recipe for an object. Each instance is built anew and named like the template.
struct Template {
    std::string name;
    Builder build;

    explicit operator bool() const { return static_cast<bool>(build); }
};

/// An instance under `parent`, or at the root of the active scene, with the template's own local placement.
SceneObject& Instantiate(const Template& recipe, SceneObject* parent = nullptr);
/// An instance that stands at that world pose before any of its components is created.
SceneObject& Instantiate(const Template& recipe, Vec3 position, Quat rotation, SceneObject* parent = nullptr);

/// Names a template in the catalogue. It is never a path.
using AssetKey = std::string;

/// The catalogue of templates that are loaded by key. Asynchronous answers come at the start of the next frame.
namespace Assets {

/// Adds or replaces the template of that name, and returns its key.
AssetKey Register(std::string name, Builder build);
/// Null for an unknown key.
const Template* Find(const AssetKey& key);

/// Answers null, after logging an error, for an unknown key.
void LoadAsync(const AssetKey& key, std::function<void(const Template*)> done);
/// Answers an empty reference for an unknown key, or when the given parent has gone meanwhile.
void InstantiateAsync(const AssetKey& key, Ref<SceneObject> parent, std::function<void(Ref<SceneObject>)> done = {});
void InstantiateAsync(const AssetKey& key, Vec3 position, Quat rotation,
                      std::function<void(Ref<SceneObject>)> done = {});
/// Destroys an instance at the end of the frame. An empty reference is ignored.
void Release(Ref<SceneObject> instance);

}  // namespace Assets
