/*
 * Lists renderers in Live while they are enabled, and hands out meshes with their placing objects
 * through ForEachPart. A skinned renderer visits its own mesh first, then its parts. The material
 * stays shared until OwnMaterial is called.
 */
#include "platform/render/MeshRenderer.h"

#include "platform/render/Live.h"
#include "platform/scene/SceneObject.h"

MeshRenderer::MeshRenderer(MeshRef shown, MaterialRef shared)
    : mesh(std::move(shown)), material(shared ? std::move(shared) : MakeMaterial({})) {}

Material& MeshRenderer::OwnMaterial() {
    // own_ remembers the copy made here without keeping it alive, so assigning another material
    // makes the next call copy that one. The null test comes first because a null material would
    // equal an expired own_.
    if (!material || material != own_.lock()) {
        material = MakeMaterial(material ? *material : Material{});
        material->name += " (Instance)";
        own_ = material;
    }
    return *material;
}

void MeshRenderer::ForEachPart(const std::function<void(const Mesh&, const SceneObject&)>& visit) const {
    if (mesh) visit(*mesh, Object());
}

void MeshRenderer::OnEnable() {
    Live<MeshRenderer>::Add(*this);
}

void MeshRenderer::OnDisable() {
    Live<MeshRenderer>::Remove(*this);
}

void SkinnedRenderer::AddPart(SceneObject& bone, MeshRef part) {
    parts_.emplace_back(bone, std::move(part));
}

void SkinnedRenderer::ForEachPart(const std::function<void(const Mesh&, const SceneObject&)>& visit) const {
    MeshRenderer::ForEachPart(visit);
    for (const auto& [bone, part] : parts_) {
        if (part && bone && bone->IsActive()) visit(*part, *bone);
    }
}

MeshRenderer& AddModel(SceneObject& parent, std::string name, MeshRef mesh, Vec3 localPosition, MaterialRef material) {
    return parent.AddChild(std::move(name), localPosition).Add<MeshRenderer>(std::move(mesh), std::move(material));
}
