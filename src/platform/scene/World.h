#pragma once

#include "platform/scene/SceneObject.h"

/// Owns the run's objects and gives their components the callbacks. Only the platform's own core uses it.
class World {
public:
    static constexpr int kKeptAcrossScenes = -2;

    static World& Get();

    /// Runs `build` with the callbacks of new components held back until it is done.
    void Build(const Action& build);
    /// Gives these components whichever of the create, enable and disable callbacks they are due.
    void Settle(const std::vector<Ref<Component>>& components);
    void Adopt(Component& component);

    void RunStarts();
    void RunFixedUpdates() { RunUpdates(fixedUpdates_, &Component::OnFixedUpdate); }
    void RunFrameUpdates() { RunUpdates(frameUpdates_, &Component::OnUpdate); }
    void RunLateUpdates() { RunUpdates(lateUpdates_, &Component::OnLateUpdate); }
    /// Calls every live component.
    void Broadcast(const char* what, const std::function<void(Component&)>& callback);

    void DestroyLater(SceneObject& object) { doomedObjects_.push_back(object); }
    void DestroyLater(Component& component) { doomedComponents_.push_back(component); }
    void DestroyNow(SceneObject& object);
    void DestroyNow(Component& component);
    /// The roots whose scene passes the test.
    std::vector<Ref<SceneObject>> RootsOf(const std::function<bool(int scene)>& test) const;
    /// Carries out the frame's destructions and frees their memory.
    void Sweep();
    /// Frees everything without callbacks.
    void Clear();

    std::vector<SceneObject*> roots;
    int sceneForNewRoots = -1;  ///< a build index; −1 before any scene

private:
    void RunUpdates(std::vector<Ref<Component>>& components, void (Component::*update)());
    void Create(Component& component);
    void Switch(Component& component);
    void Bury(SceneObject& object);
    static void ExpireAll(SceneObject& object);

    int buildDepth_ = 0;
    std::vector<Ref<Component>> heldBack_, unstarted_;
    std::vector<Ref<Component>> fixedUpdates_, frameUpdates_, lateUpdates_;
    std::vector<Ref<SceneObject>> doomedObjects_;
    std::vector<Ref<Component>> doomedComponents_;
    // What is destroyed keeps its memory to the frame's end, since its own code may still be running.
    std::vector<std::unique_ptr<SceneObject>> deadObjects_;
    std::vector<std::unique_ptr<Component>> deadComponents_;
};
