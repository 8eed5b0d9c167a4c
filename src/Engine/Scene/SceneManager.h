#pragma once

#include "Engine/Core/Task.h"
#include "Engine/Scene/Scene.h"

#include <functional>
#include <map>

namespace fenceline {

enum class LoadMode {
    Replace, ///< Unloads every open scene first, and becomes the active scene.
    Add,
};

/// The open scenes, and the calls that their components get each frame.
class SceneManager {
public:
    /// Fills a new scene by `SceneObject::Create` and `Instantiate`. No callback runs until it has returned.
    using Builder = std::function<void()>;

    /// Opens an empty scene, so that there is always an active one.
    SceneManager();

    void Define(std::string name, Builder builder);

    /// Loads happen at the start of the next frame, in the order asked for, when no game code is running.
    /// Throws for a name that was never defined.
    void Load(const std::string& name, LoadMode mode = LoadMode::Replace);
    /// Ends when the scene is there. The caller must outlive the scenes if it replaces them. A load is done all at
    /// once, so its progress goes straight from 0 to 1, and `onProgress` hears of it when it does.
    Task<> LoadAsync(const std::string& name, LoadMode mode = LoadMode::Replace,
                     std::function<void(float)> onProgress = {});

    /// Where new root objects go.
    Scene& Active() const { return *_active; }

private:
    friend class Component;
    friend class Engine;
    friend class SceneObject;

    struct Request {
        std::string name;
        LoadMode mode;
    };

    using Hook = void (FrameListener::*)();

    Scene& Lasting() { return _lasting; }
    int NextId() { return ++_lastId; }
    void Listen(Component& component, SceneObject::Hooks hooks);
    void QueueStart(Component& component) { _starting.push_back(&component); }
    void QueueDestroy(SceneObject& object) { _doomed.push_back(&object); }

    void FinishLoads();
    void RunStarts();
    void RunPhysicsStep() { Run(&FrameListener::OnPhysicsStep, _physicsStepListeners); }
    void RunFrame() { Run(&FrameListener::OnFrame, _frameListeners); }
    void RunLateFrame() { Run(&FrameListener::OnLateFrame, _lateFrameListeners); }
    void FinishDestroys();
    void UnloadAll();

    void Open(const Request& request);
    void Unload(const std::vector<Scene*>& scenes);
    std::vector<Scene*> OpenScenes() const;
    void Run(Hook hook, const std::vector<Component*>& components);
    void ForgetDestroyed();

    std::map<std::string, Builder> _builders;
    std::vector<Request> _requests;
    Scene _lasting{"Lasting"}; ///< The objects that survive loads.
    std::vector<std::unique_ptr<Scene>> _open;
    Scene* _active = nullptr;
    int _lastId = 0;

    std::vector<Component*> _starting;
    std::vector<Component*> _physicsStepListeners;
    std::vector<Component*> _frameListeners;
    std::vector<Component*> _lateFrameListeners;
    std::vector<SceneObject*> _doomed;
};

} // namespace fenceline
