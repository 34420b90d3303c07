/*
 * Maintains the object tree, the active state that runs down it, and world poses that are worked
 * out on demand. A change of placement only marks the object and what lies below it; the next
 * reading recomputes the pose, parents first. A change of active state is written to the whole
 * subtree before the world runs any callback. An object without a parent is listed in the world's
 * roots, and the hierarchy code treats that list like any list of children.
 */
#include "platform/scene/SceneObject.h"

#include "platform/core/Engine.h"
#include "platform/scene/World.h"

SceneObject& SceneObject::Create(std::string name, SceneObject* parent) {
    SceneObject& object = *new SceneObject;
    object.name = std::move(name);
    object.parent_ = parent;
    object.scene_ = World::Get().sceneForNewRoots;
    if (parent) {
        object.layer_ = parent->layer_;
        // Copied rather than refreshed: a new object is switched on itself, so its state is its
        // parent's.
        object.active_ = parent->active_;
    }
    object.Siblings().push_back(&object);
    return object;
}

SceneObject& SceneObject::AddChild(std::string childName, Vec3 localPosition) {
    SceneObject& child = Create(std::move(childName), this);
    child.localPosition_ = localPosition;
    return child;
}

SceneObject::~SceneObject() {
    for (const SceneObject* child : std::exchange(children_, {})) delete child;
    while (!components_.empty()) {
        // Taken out of the list before it is destroyed, so a component's destructor no longer
        // finds itself on the object. The last one added goes first.
        const std::unique_ptr<Component> last = std::move(components_.back());
        components_.pop_back();
    }
}

void SceneObject::Destroy() {
    World::Get().DestroyLater(*this);
}

void SceneObject::DestroyNow() {
    World::Get().DestroyNow(*this);
}

void SceneObject::KeepAcrossScenes() {
    // Only a root's mark decides what a scene load destroys, so the call climbs to the root.
    if (parent_) return parent_->KeepAcrossScenes();
    scene_ = World::kKeptAcrossScenes;
}

void SceneObject::SetLayer(Layer layer, bool withChildren) {
    layer_ = layer;
    if (!withChildren) return;
    for (SceneObject* child : children_) child->SetLayer(layer, true);
}

void SceneObject::SetActive(bool active) {
    activeSelf_ = active;
    RefreshActive();
}

void SceneObject::RefreshActive() {
    std::vector<Ref<Component>> affected;
    const auto refresh = [&affected](const auto& self, SceneObject& object) -> void {
        const bool active = object.activeSelf_ && !object.dying_ && (!object.parent_ || object.parent_->active_);
        // Children depend on this object only through active_, so an unchanged state ends the
        // walk. Switching on a parent does not reach below a child that is itself switched off.
        if (std::exchange(object.active_, active) == active) return;
        for (const auto& component : object.components_) {
            if (!active) component->StopAllRoutines();
            affected.push_back(*component);
        }
        for (SceneObject* child : object.children_) self(self, *child);
    };
    refresh(refresh, *this);
    // Callbacks wait until the whole subtree has its new state. The list holds references because
    // a callback may destroy components further on.
    World::Get().Settle(affected);
}

std::vector<SceneObject*>& SceneObject::Siblings() const {
    return parent_ ? parent_->children_ : World::Get().roots;
}

void SceneObject::SetParent(SceneObject* parent, bool keepWorldPose) {
    if (parent == parent_ || dying_) return;
    for (const SceneObject* above = parent; above; above = above->parent_) {
        // The walk starts at the new parent itself, so making an object its own parent throws as
        // well.
        if (above == this) throw std::logic_error("an object cannot be its own ancestor");
    }
    // The world pose depends on the parent, so it is read before the parent changes.
    const Vec3 position = Position(), scale = WorldScale();
    const Quat rotation = Rotation();
    // Ends with the mark of the old root, so a child detached from a root that is kept across
    // scenes is kept too.
    for (const SceneObject* above = parent_; above; above = above->parent_) scene_ = above->scene_;
    // Siblings goes by parent_, so the object leaves the old list before the assignment and joins
    // the new one after it.
    std::erase(Siblings(), this);
    parent_ = parent;
    Siblings().push_back(this);
    MarkMoved();
    if (keepWorldPose) {
        SetPosition(position);
        SetRotation(rotation);
        const Vec3 outer = parent ? parent->WorldScale() : Vec3(1);
        for (int axis = 0; axis < 3; ++axis) {
            // World scale 6 under a parent of scale 2 becomes 3; on an axis where the parent is
            // flat the local scale stays. The field may be written directly because the object is
            // still marked as moved.
            if (outer[axis] != 0) localScale_[axis] = scale[axis] / outer[axis];
        }
    }
    RefreshActive();
}

SceneObject* SceneObject::FindChild(std::string_view childName) const {
    for (SceneObject* child : children_) {
        if (child->name == childName) return child;
        // A child's whole subtree comes before the next child, so a match deep under the first
        // child wins over the second child itself.
        if (SceneObject* deeper = child->FindChild(childName)) return deeper;
    }
    return nullptr;
}

int SceneObject::SiblingIndex() const {
    return static_cast<int>(std::ranges::find(Siblings(), this) - Siblings().begin());
}

void SceneObject::SetSiblingIndex(int index) {
    auto& siblings = Siblings();
    if (std::erase(siblings, this) == 0) return;
    // The index counts the list without the object: in A, B, C, moving A to 1 gives B, A, C.
    siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())), this);
}

void SceneObject::SetLocalPosition(Vec3 position) {
    if (std::exchange(localPosition_, position) != position) MarkMoved();
}

void SceneObject::SetLocalRotation(Quat rotation) {
    if (rotation == localRotation_) return;
    // Conjugates serve as inverses in this code, which holds only for unit quaternions.
    localRotation_ = glm::normalize(rotation);
    MarkMoved();
}

void SceneObject::SetLocalScale(Vec3 scale) {
    if (std::exchange(localScale_, scale) != scale) MarkMoved();
}

Quat SceneObject::Rotation() const {
    UpdatePose();
    return worldRotation_;
}

Vec3 SceneObject::WorldScale() const {
    // Multiplied axis by axis up the tree, without regard to rotations between the levels.
    return parent_ ? parent_->WorldScale() * localScale_ : localScale_;
}

void SceneObject::SetPosition(Vec3 position) {
    SetLocalPosition(parent_ ? parent_->ToLocal(position) : position);
}

void SceneObject::SetRotation(Quat rotation) {
    // World rotation is the parent's times the local one, so the parent's inverse goes on the
    // left.
    SetLocalRotation(parent_ ? glm::conjugate(parent_->Rotation()) * rotation : rotation);
}

const Mat4& SceneObject::WorldMatrix() const {
    UpdatePose();
    return worldMatrix_;
}

// Level by level rather than by the inverse matrix, which a panel scaled flat in z does not have.
Vec3 SceneObject::ToLocal(Vec3 worldPoint) const {
    const Vec3 inParent = parent_ ? parent_->ToLocal(worldPoint) : worldPoint;
    Vec3 local = glm::conjugate(localRotation_) * (inParent - localPosition_);
    // Unrotated, at position 1 with scale 2, a parent-space x of 7 gives 3. A flat axis gives 0
    // instead of a division by zero.
    for (int axis = 0; axis < 3; ++axis) local[axis] = localScale_[axis] != 0 ? local[axis] / localScale_[axis] : 0;
    return local;
}

std::uint32_t SceneObject::PoseVersion() const {
    UpdatePose();
    return poseVersion_;
}

// Whatever lies below a moved object is marked too, so an object that is marked already ends the walk.
void SceneObject::MarkMoved() {
    if (std::exchange(moved_, true)) return;
    for (SceneObject* child : children_) child->MarkMoved();
}

void SceneObject::UpdatePose() const {
    if (!std::exchange(moved_, false)) return;
    // Counts recomputations, not moves: several moves between two readings raise it by one.
    ++poseVersion_;
    worldMatrix_ = Compose(localPosition_, localRotation_, localScale_);
    worldRotation_ = localRotation_;
    if (!parent_) return;
    worldMatrix_ = parent_->WorldMatrix() * worldMatrix_;
    // The parent's rotation can be read directly, since the WorldMatrix call above has just
    // brought it up to date.
    worldRotation_ = parent_->worldRotation_ * worldRotation_;
}

void SceneObject::Attach(std::unique_ptr<Component> component, unsigned updates) {
    component->object_ = this;
    component->updates_ = updates;
    // Adopt may run OnCreate at once, so the component must already know its object and be in the
    // list.
    World::Get().Adopt(*components_.emplace_back(std::move(component)));
}

void SceneObject::ForEachComponent(const std::function<void(Component&)>& visit) const {
    for (const auto& component : components_) visit(*component);
    for (const SceneObject* child : children_) child->ForEachComponent(visit);
}

void SceneObject::Notify(const char* what, const std::function<void(Component&)>& callback) {
    // An index, not an iterator, because a callback may add or remove components; live ones added
    // at the end are still visited.
    for (std::size_t i = 0; i < components_.size();) {
        Component& component = *components_[i];
        if (component.IsLive()) Engine::Guard(what, [&] { callback(component); });
        if (i < components_.size() && components_[i].get() == &component) ++i;  // else it removed itself
    }
}
