#pragma once

#include "platform/scene/SceneObject.h"

enum class LoadMode { Replace, Additive };

/// A scene on its way in.
struct SceneLoad {
    /// While false, the load waits at 0.9.
    bool allowActivation = true;
    float progress = 0;
    /// Set once the scene's components are enabled and the loaded notification has gone out.
    bool isDone = false;
    /// The scene is unknown or its builder threw. That is logged, and `isDone` never comes.
    bool hasFailed = false;
};

/// The catalogue of scenes, and the objects of those that are loaded.
namespace Scenes {

/// `build` makes the scene's objects with `SceneObject::Create`. Build indexes follow the order of registration.
void Register(std::string name, Action build);
int Count();
/// Empty for an unknown index.
std::string NameAt(int buildIndex);
/// −1 for an unknown name.
int IndexOf(std::string_view name);

/// Takes two frames. Replacing destroys every object that is not kept across scenes.
std::shared_ptr<SceneLoad> LoadAsync(std::string name, LoadMode mode = LoadMode::Replace);
/// Loads at once. For the first scene of a run, never from inside a callback.
void LoadNow(std::string name);

/// The scene that new root objects go to.
const std::string& ActiveName();
void SetActive(std::string_view name);
/// Raised with a scene's name, after its components are enabled and before they first run.
Event<const std::string&>& Loaded();

const std::vector<SceneObject*>& Roots();
/// The first active object with that tag or name.
Ref<SceneObject> FindByTag(std::string_view tag);
Ref<SceneObject> FindByName(std::string_view name);

/// The components of that type on active objects.
template <class T>
std::vector<Ref<T>> FindAll() {
    std::vector<Ref<T>> all;
    for (const SceneObject* root : Roots()) {
        for (const Ref<T>& found : root->GetAllInChildren<T>()) {
            if (found->Object().IsActive()) all.push_back(found);
        }
    }
    return all;
}
template <class T>
Ref<T> Find() {
    const std::vector<Ref<T>> all = FindAll<T>();
    return all.empty() ? Ref<T>{} : all.front();
}

}  // namespace Scenes
