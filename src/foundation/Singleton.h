#pragma once

#include "platform/core/Engine.h"
#include "platform/scene/Scenes.h"

namespace ZorvGame::Ultilities {

/// The name of a class with its namespaces.
std::string FullTypeName(const std::type_info& type);

/// Base of the managers. A manager that overrides `OnCreate` calls this one first.
template <class T>
class Singleton : public Component {
public:
    /// The one that is known, else the first in the loaded scenes, else a new one on an object named after it.
    static T& Instance() {
        Ref<T>& instance = Cached();
        if (!instance) instance = Scenes::Find<T>();
        if (!instance) instance = SceneObject::Create(FullTypeName(typeid(T))).template Add<T>();
        return *instance;
    }

protected:
    void OnCreate() override {
        if (!Cached()) Cached() = static_cast<T*>(this);
    }

private:
    static Ref<T>& Cached() {
        static Ref<T> instance;  // empties by itself when the run ends
        return instance;
    }
};

}  // namespace ZorvGame::Ultilities
