#pragma once

#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/scene/Component.h"

/// Shows a mesh at its object's place, for as long as it is live.
class MeshRenderer : public Component {
public:
    /// Without a material it gets a plain one of its own.
    explicit MeshRenderer(MeshRef shown = {}, MaterialRef shared = {});

    MeshRef mesh;
    /// Shared with every renderer that was given it. Assign to swap it.
    MaterialRef material;
    bool castShadows = true;
    /// Worth switching off for what is always far away: it is drawn faster.
    bool receiveShadows = true;
    /// It is left out when its middle is further from the camera than this.
    float drawDistance = INFINITY;

    /// The material, after swapping it for a copy named "NAME (Instance)" unless that has been done already.
    Material& OwnMaterial();

    /// Visits each mesh that it shows, with the object that places it.
    virtual void ForEachPart(const std::function<void(const Mesh&, const SceneObject&)>& visit) const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::weak_ptr<Material> own_;
};

/// A jointed figure in one material: each part follows its bone, wherever in the scene that goes.
class SkinnedRenderer : public MeshRenderer {
public:
    explicit SkinnedRenderer(MaterialRef shared = {}) : MeshRenderer({}, std::move(shared)) {}

    /// `part` is modelled in the bone's own coordinates. It is hidden while the bone is inactive.
    void AddPart(SceneObject& bone, MeshRef part);

    void ForEachPart(const std::function<void(const Mesh&, const SceneObject&)>& visit) const override;

private:
    std::vector<std::pair<Ref<SceneObject>, MeshRef>> parts_;
};

/// A new child of `parent` that shows `mesh`.
MeshRenderer& AddModel(SceneObject& parent, std::string name, MeshRef mesh, Vec3 localPosition = Vec3(0),
                       MaterialRef material = {});
