#pragma once

#include <string>

#include "engine/host/Log.h"
#include "engine/scene/Component.h"
#include "engine/scene/Engine.h"
#include "foundation/tools/GameObjectTool.h"

namespace vantrel {

/// The base of the single-instance managers. The instance is the scene object named after T, or is made on first
/// use. None is made once the application is quitting, until another run of the engine begins.
template <class T>
class SingletonMonoBehaviour : public Component {
public:
    static T* NewInstance(bool dontDestroyOnLoad) { return NewInstance({}, dontDestroyOnLoad); }

    static T* NewInstance(const std::string& assetPath, bool dontDestroyOnLoad) {
        if (_offInRun == Engine::run()) return nullptr;

        const std::string name(TypeName<T>());
        T* instance = GameObjectTool::Find<T>(name);
        if (!instance) {
            instance = assetPath.empty() ? &GameObject::Create(name).AddComponent<T>()
                                         : GameObjectTool::InstantiateResources<T>(assetPath, false);
        }
        if (!instance) Log::Fatal("The template " + assetPath + " has no " + name + ".");

        if (dontDestroyOnLoad) DontDestroyOnLoad(instance->gameObject());
        static_cast<SingletonMonoBehaviour*>(instance)->OnInstance();
        return instance;
    }

    /// Does nothing: `X::instance()->Alive()` makes the instance exist at a chosen moment.
    void Alive() const {}

protected:
    /// The body of a derived class's `instance()`. Null only while the application quits.
    static T* CachedInstance(const char* assetPath = "", bool dontDestroyOnLoad = true) {
        if (!_instance) _instance = NewInstance(assetPath, dontDestroyOnLoad);
        return _instance;
    }

    /// The instance if it exists; makes none.
    static T* ExistingInstance() { return _instance; }

    /// Makes a component that came with a scene the instance, for the whole run.
    static void Adopt(T& instance) {
        _instance = instance;
        static_cast<SingletonMonoBehaviour&>(instance).OnInstance();
        DontDestroyOnLoad(instance.gameObject());
    }

    /// Called on every instance that `NewInstance` returns.
    virtual void OnInstance() {}

    /// An override must call this.
    void ApplicationQuitting() override { _offInRun = Engine::run(); }

private:
    /// The run in which the instance was told that the application quits.
    static inline int _offInRun = -1;
    static inline Ref<T> _instance;
};

}  // namespace vantrel
