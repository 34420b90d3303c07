#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Math.h"
#include "platform/scene/Component.h"
#include "platform/scene/Layers.h"

/// A named, placed thing in the scene, with children and components. Keep it by `Ref<SceneObject>`.
///
/// While a scene or template is being built, new components get no callbacks; afterwards all are created, then all
/// are enabled, in the order they were added. At any other time `Add` creates and enables at once.
class SceneObject final : public Referable {
public:
    /// A new object at the root of the active scene, or under `parent`, whose layer it takes.
    static SceneObject& Create(std::string name, SceneObject* parent = nullptr);
    SceneObject& AddChild(std::string childName, Vec3 localPosition = Vec3(0));
    ~SceneObject();

    /// Removes it and its children at the end of the frame, or at once.
    void Destroy();
    void DestroyNow();
    /// Makes the root that this object belongs to survive scene loads.
    void KeepAcrossScenes();

    std::string name;
    std::string tag = "Untagged";

    Layer GetLayer() const { return layer_; }
    void SetLayer(Layer layer, bool withChildren = false);

    /// The object's own switch.
    bool IsActiveSelf() const { return activeSelf_; }
    /// Switched on, and so are all its parents.
    bool IsActive() const { return active_; }
    void SetActive(bool active);

    // Hierarchy.

    SceneObject* Parent() const { return parent_; }
    void SetParent(SceneObject* parent, bool keepWorldPose = true);
    /// Copy the list before a loop that adds, moves or at once destroys children.
    const std::vector<SceneObject*>& Children() const { return children_; }
    int ChildCount() const { return static_cast<int>(children_.size()); }
    /// Throws when there is no such child.
    SceneObject& Child(int index) const { return *children_.at(index); }
    /// The first descendant of that name, depth first, or null.
    SceneObject* FindChild(std::string_view childName) const;
    int SiblingIndex() const;
    /// Out-of-range positions mean first or last.
    void SetSiblingIndex(int index);

    // Placement. Euler angles are degrees.

    Vec3 LocalPosition() const { return localPosition_; }
    Quat LocalRotation() const { return localRotation_; }
    Vec3 LocalScale() const { return localScale_; }
    Vec3 LocalEuler() const { return ToEuler(localRotation_); }
    void SetLocalPosition(Vec3 position);
    void SetLocalRotation(Quat rotation);
    void SetLocalScale(Vec3 scale);
    void SetLocalEuler(Vec3 degrees) { SetLocalRotation(FromEuler(degrees)); }

    Vec3 Position() const { return Vec3(WorldMatrix()[3]); }
    Quat Rotation() const;
    Vec3 WorldScale() const;
    Vec3 Euler() const { return ToEuler(Rotation()); }
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    void SetEuler(Vec3 degrees) { SetRotation(FromEuler(degrees)); }

    Vec3 Right() const { return Rotation() * kRight; }
    Vec3 Up() const { return Rotation() * kUp; }
    Vec3 Forward() const { return Rotation() * kForward; }
    const Mat4& WorldMatrix() const;
    Vec3 ToWorld(Vec3 localPoint) const { return Vec3(WorldMatrix() * Vec4(localPoint, 1)); }
    Vec3 ToLocal(Vec3 worldPoint) const;
    /// Differs from its last reading whenever the object, or one of its parents, has been moved since.
    std::uint32_t PoseVersion() const;

    // Components.

    template <class T, class... Args>
    T& Add(Args&&... args) {
        T* component = new T(std::forward<Args>(args)...);
        Attach(std::unique_ptr<Component>(component), UpdatesOf<T>());
        return *component;
    }
    /// The first component of that type or interface. Using the result when there is none throws.
    template <class T>
    Ref<T> Get() const {
        return Find<T>();
    }
    /// As `Get`, but a plain pointer or null, for use on the spot.
    template <class T>
    T* Find() const {
        for (const auto& component : components_) {
            if (T* match = dynamic_cast<T*>(component.get())) return match;
        }
        return nullptr;
    }
    template <class T>
    T& GetOrAdd() {
        T* found = Find<T>();
        return found ? *found : Add<T>();
    }
    /// On this object or below it, active or not.
    template <class T>
    Ref<T> GetInChildren() const {
        if (T* found = Find<T>()) return found;
        for (const SceneObject* child : children_) {
            if (Ref<T> found = child->GetInChildren<T>()) return found;
        }
        return {};
    }
    template <class T>
    std::vector<Ref<T>> GetAllInChildren() const {
        std::vector<Ref<T>> all;
        ForEachComponent([&](Component& component) {
            if (T* match = dynamic_cast<T*>(&component)) all.push_back(match);
        });
        return all;
    }
    /// On this object or above it.
    template <class T>
    Ref<T> GetInParent() const {
        if (T* found = Find<T>()) return found;
        return parent_ ? parent_->GetInParent<T>() : Ref<T>{};
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }
    /// Visits the components of this object and all below it. `visit` must not change the hierarchy.
    void ForEachComponent(const std::function<void(Component&)>& visit) const;
    /// Calls `callback` on each of this object's own live components, each call guarded by itself.
    void Notify(const char* what, const std::function<void(Component&)>& callback);

private:
    friend class Component;
    friend class World;

    SceneObject() = default;

    /// Which updates `T` overrides, so that the rest cost nothing. A private override counts: it fails the test too.
    template <class T>
    static constexpr unsigned UpdatesOf() {
        using Inherited = void (Component::*)();
        constexpr bool noFixed = requires {
            requires std::same_as<decltype(&T::OnFixedUpdate), Inherited>;
        };
        constexpr bool noFrame = requires {
            requires std::same_as<decltype(&T::OnUpdate), Inherited>;
        };
        constexpr bool noLate = requires {
            requires std::same_as<decltype(&T::OnLateUpdate), Inherited>;
        };
        return !noFixed * Component::kFixed | !noFrame * Component::kFrame | !noLate * Component::kLate;
    }
    void Attach(std::unique_ptr<Component> component, unsigned updates);
    std::vector<SceneObject*>& Siblings() const;
    void RefreshActive();
    void MarkMoved();
    void UpdatePose() const;

    SceneObject* parent_ = nullptr;
    std::vector<SceneObject*> children_;
    std::vector<std::unique_ptr<Component>> components_;
    Layer layer_;
    int scene_ = 0;  ///< of a root: the load that it belongs to
    bool activeSelf_ = true;
    bool active_ = true;
    bool dying_ = false;

    Vec3 localPosition_{0};
    Quat localRotation_ = kNoRotation;
    Vec3 localScale_{1};
    mutable Mat4 worldMatrix_{1};
    mutable Quat worldRotation_ = kNoRotation;
    mutable std::uint32_t poseVersion_ = 0;
    mutable bool moved_ = true;
};
