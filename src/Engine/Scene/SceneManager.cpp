/*
 * Opens and unloads scenes and passes the frame's calls to their entry points and components. Load
 * only queues a request; FinishLoads later opens it, which runs the builder and wakes the scene.
 * Listeners are registered as components are attached, but a hook reaches one only after RunStarts
 * has started it. Destruction is queued too, and FinishDestroys drops the destroyed from the lists
 * before their scene's memory goes.
 */
#include "Engine/Scene/SceneManager.h"

#include "Engine/Core/Container.h"
#include "Engine/Core/Waits.h"
#include "Engine/Engine.h"

#include <stdexcept>

namespace fenceline {

SceneManager::SceneManager() {
    _active = _open.emplace_back(std::make_unique<Scene>("Empty")).get();
    _active->Wake();
    // Roots moved here take their activity from this scene, so it has to be awake before any
    // arrive.
    _lasting.Wake();
}

void SceneManager::Define(std::string name, Builder builder) { _builders[std::move(name)] = std::move(builder); }

void SceneManager::Load(const std::string& name, LoadMode mode) {
    if (!_builders.contains(name))
        throw std::invalid_argument{"there is no scene named " + name};
    _requests.push_back({name, mode});
}

Task<> SceneManager::LoadAsync(const std::string& name, LoadMode mode, std::function<void(float)> onProgress) {
    Load(name, mode);
    co_await NextFrame();
    if (onProgress)
        onProgress(1);
}

void SceneManager::FinishLoads() {
    // The queue is emptied first, so a load requested while these open waits for the next call.
    for (const Request& request : std::exchange(_requests, {}))
        Log::Guarded([&] { Open(request); });
}

void SceneManager::Open(const Request& request) {
    if (request.mode == LoadMode::Replace) {
        // Unloading comes before the clear, since destruction callbacks still need the scenes'
        // memory.
        Unload(OpenScenes());
        _open.clear();
    }
    // Even an added scene is the active one while it is built, so that its objects land in it.
    _active = _open.emplace_back(std::make_unique<Scene>(request.name)).get();
    Log::Guarded([&] {
        try {
            _builders.at(request.name)();
        } catch (...) {
            // What the build kept across scenes lives on without the scene, so it can't sleep with it.
            _active->WakeKept();
            throw;
        }
        _active->Wake();
    });
    // Back to the oldest open scene: after a replacement that is the new one, but with A open,
    // adding B leaves A active.
    _active = _open.front().get();
}

void SceneManager::UnloadAll() {
    std::vector<Scene*> scenes = OpenScenes();
    scenes.push_back(&_lasting);
    Unload(scenes);
}

// Everything short of freeing memory, so each phase can still touch whatever the others have ended.
void SceneManager::Unload(const std::vector<Scene*>& scenes) {
    for (const Scene* scene : scenes)
        if (scene->_container)
            scene->_container->Dispose();

    // A callback may make or release further objects, so go round until none is left.
    const auto destroyRoots = [&] {
        for (const Scene* scene : scenes)
            for (SceneObject* root : scene->Roots())
                QueueDestroy(*root);
        // Read before FinishDestroys, which empties the queue.
        const bool foundAny = !_doomed.empty();
        FinishDestroys();
        return foundAny;
    };
    // Dropping the engine's state can leave new roots or queued objects, so a round that finds any
    // after it starts over and drops the state again.
    do {
        while (destroyRoots()) {}
        Engine::Current().DropSceneState();
    } while (destroyRoots());
}

std::vector<Scene*> SceneManager::OpenScenes() const {
    std::vector<Scene*> scenes;
    scenes.reserve(_open.size());
    for (const auto& scene : _open)
        scenes.push_back(scene.get());
    return scenes;
}

void SceneManager::Listen(Component& component, SceneObject::Hooks hooks) {
    if (hooks.physicsStep)
        _physicsStepListeners.push_back(&component);
    if (hooks.frame)
        _frameListeners.push_back(&component);
    if (hooks.lateFrame)
        _lateFrameListeners.push_back(&component);
}

void SceneManager::RunStarts() {
    // A scene without a container never gets the flag, which is why Run can use the container
    // untested.
    for (const auto& scene : _open)
        if (scene->_container && !std::exchange(scene->_areEntryPointsStarted, true))
            for (FrameListener* entryPoint : scene->_container->FrameListeners())
                Log::Guarded([entryPoint] { entryPoint->OnStart(); });

    // Components queued by an OnStart are started in this same call. One that isn't awake leaves
    // the queue unstarted.
    while (!_starting.empty())
        for (Component* component : std::exchange(_starting, {}))
            if (component->_isAwake && !std::exchange(component->_isStarted, true))
                Log::Guarded([component] { component->OnStart(); });
}

void SceneManager::Run(Hook hook, const std::vector<Component*>& components) {
    for (const auto& scene : _open)
        if (scene->_areEntryPointsStarted)
            for (FrameListener* entryPoint : scene->_container->FrameListeners())
                Log::Guarded([&] { (entryPoint->*hook)(); });

    // The count is fixed beforehand, so listeners added by a callback wait for the next run, and
    // the index stays valid if the list reallocates.
    for (std::size_t i = 0, count = components.size(); i < count; ++i)
        if (Component* component = components[i]; component->_isAwake && component->_isStarted)
            Log::Guarded([&] { (component->*hook)(); });
}

void SceneManager::FinishDestroys() {
    if (_doomed.empty())
        return;
    // Destruction callbacks may queue more, so this repeats until none is left; an object queued
    // twice is skipped the second time.
    while (!_doomed.empty())
        for (SceneObject* object : std::exchange(_doomed, {}))
            object->DestroyNow();
    ForgetDestroyed();
}

void SceneManager::ForgetDestroyed() {
    for (auto* list : {&_starting, &_physicsStepListeners, &_frameListeners, &_lateFrameListeners})
        std::erase_if(*list, [](const Component* component) { return component->Object().IsDestroyed(); });
}

} // namespace fenceline
