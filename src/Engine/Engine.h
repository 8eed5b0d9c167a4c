#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Core/Scheduler.h"
#include "Engine/Core/TypeId.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

namespace fenceline {

class SceneManager;

/// The places in the frame where the engine's systems run, in order; see `Engine::Step`.
enum class Phase { Input, Interface, Physics, Tweens, Navigation, Animation, Camera, Effects, Layout, None };

/// A part of the engine with state of its own: the physics world, the tween list, the settings.
/// It is made on first use, by `Engine::System`, and lasts as long as the engine.
class EngineSystem {
public:
    explicit EngineSystem(Phase phase = Phase::None) : _phase(phase) {}
    EngineSystem(const EngineSystem&) = delete;
    EngineSystem& operator=(const EngineSystem&) = delete;
    virtual ~EngineSystem() = default;

    /// Once a frame in its phase; for `Phase::Physics`, once for each physics step.
    virtual void Step() {}
    /// The scenes' objects have been destroyed and their memory is about to go: keep no pointer to them.
    virtual void OnScenesUnload() {}
    /// The owner of that lifetime has just been kept across scenes: what it has started goes on through loads too.
    virtual void OnKeptAcrossScenes(const CancellationToken&) {}

private:
    friend class Engine;
    Phase _phase;
};

/// The world and its frame. It has no window, clock or device of its own: time, touches and the seed are handed in,
/// and the same ones give the same game. One exists at a time.
class Engine {
public:
    struct Options {
        std::uint64_t seed = 1;
        std::filesystem::path dataFolder; ///< Where the save file and the settings are kept.
    };

    explicit Engine(Options options);
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    /// Unloads every scene in good order, so that the game saves.
    ~Engine();

    static Engine& Current() { return *_current; }

    /// Runs one frame that took `seconds` of the player's time. Drawing is separate and only reads.
    void Step(float seconds);

    const std::filesystem::path& DataFolder() const { return _options.dataFolder; }
    SceneManager& Scenes() { return *_scenes; }
    Scheduler& Tasks() { return _tasks; }

    template <std::derived_from<EngineSystem> T>
    static T& System() {
        EngineSystem* system = _current->FindSystem(TypeOf<T>());
        return static_cast<T&>(system ? *system : _current->AddSystem(TypeOf<T>(), std::make_unique<T>()));
    }

    /// Tells the scheduler and the systems that an owner has just been kept across scenes.
    void KeepAcrossScenes(const Owner& owner);

    /// As the latest of the two events below left it.
    bool IsInForeground() const { return _isInForeground; }

    /// Raised by whoever runs the engine: true when the window gains the focus.
    Event<bool> FocusChangeEvent;
    /// Likewise: true when the application goes to the background or is minimised.
    Event<bool> BackgroundChangeEvent;

private:
    friend class SceneManager;

    struct SystemSlot {
        TypeId type;
        std::unique_ptr<EngineSystem> system;
    };

    EngineSystem* FindSystem(TypeId type) const;
    EngineSystem& AddSystem(TypeId type, std::unique_ptr<EngineSystem> system);
    void Run(Phase phase);
    void StepPhysics();
    /// The last phase of unloading before memory is freed.
    void DropSceneState();

    static inline Engine* _current = nullptr;

    Options _options;
    Owner _owner;
    bool _isInForeground = true;
    Scheduler _tasks;
    std::vector<SystemSlot> _systems;
    std::unique_ptr<SceneManager> _scenes;
    float _physicsDebt = 0; ///< Game time that the physics world has yet to simulate.
};

} // namespace fenceline
