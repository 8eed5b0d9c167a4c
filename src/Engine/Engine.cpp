/*
 * Builds the world, runs its frame in a fixed order and takes it down again. A frame advances the
 * clock, finishes scene loads, then alternates scene work with the phases in which systems step.
 * Systems share one list, kept in the order they were made, which decides both who steps first
 * within a phase and who is destroyed last.
 */
#include "Engine/Engine.h"

#include "Engine/Core/Random.h"
#include "Engine/Core/Time.h"
#include "Engine/Scene/SceneManager.h"

#include <stdexcept>

namespace fenceline {

Engine::Engine(Options options) : _options(std::move(options)) {
    // Thrown before anything is written. A constructor that throws runs no destructor, so the
    // running engine stays current.
    if (_current)
        throw std::logic_error{"an engine is already running"};
    _current = this;
    Time::Reset();
    Random() = RandomGenerator{_options.seed};
    _scenes = std::make_unique<SceneManager>();
    FocusChangeEvent.Subscribe(&_owner, [this](bool hasFocus) { _isInForeground = hasFocus; });
    BackgroundChangeEvent.Subscribe(&_owner, [this](bool isHidden) { _isInForeground = !isHidden; });
}

Engine::~Engine() {
    _scenes->UnloadAll();
    _scenes.reset();
    while (!_systems.empty()) {
        // Taken off the list first: a system may use an older one as it goes.
        const std::unique_ptr<EngineSystem> last = std::move(_systems.back().system);
        // `last` is destroyed at the end of each pass, while `_current` is still set, so a
        // destructor can still call `Engine::System`. A system made that way joins the list and
        // the loop takes it too.
        _systems.pop_back();
    }
    _current = nullptr;
}

void Engine::Step(float seconds) {
    Time::Advance(seconds);
    _scenes->FinishLoads();

    Run(Phase::Input);
    Run(Phase::Interface);
    StepPhysics();
    _scenes->RunStarts();
    _scenes->RunFrame();
    _tasks.Pass();
    Run(Phase::Tweens);
    Run(Phase::Navigation);
    Run(Phase::Animation);
    Run(Phase::Camera);
    _scenes->RunLateFrame();
    Run(Phase::Effects);
    _scenes->FinishDestroys();
    Run(Phase::Layout);
}

void Engine::StepPhysics() {
    // What is left over carries into the next frame: a debt of 2.5 steps runs two and keeps half a
    // step.
    _physicsDebt += Time::DeltaTime();
    while (_physicsDebt >= Time::PHYSICS_STEP) {
        _physicsDebt -= Time::PHYSICS_STEP;
        _scenes->RunPhysicsStep();
        Run(Phase::Physics);
    }
}

// Systems are walked by index here and below, as one may bring another into being.
void Engine::Run(Phase phase) {
    for (std::size_t i = 0; i < _systems.size(); ++i) // NOLINT(modernize-loop-convert)
        if (EngineSystem& system = *_systems[i].system; system._phase == phase)
            Log::Guarded([&system] { system.Step(); });
}

void Engine::DropSceneState() {
    _tasks.DropSceneTasks();
    for (std::size_t i = 0; i < _systems.size(); ++i) // NOLINT(modernize-loop-convert)
        _systems[i].system->OnScenesUnload();
}

void Engine::KeepAcrossScenes(const Owner& owner) {
    _tasks.KeepAcrossScenes(owner.Lifetime());
    for (std::size_t i = 0; i < _systems.size(); ++i) // NOLINT(modernize-loop-convert)
        _systems[i].system->OnKeptAcrossScenes(owner.Lifetime());
}

EngineSystem* Engine::FindSystem(TypeId type) const {
    for (const SystemSlot& slot : _systems)
        if (slot.type == type)
            return slot.system.get();
    return nullptr;
}

EngineSystem& Engine::AddSystem(TypeId type, std::unique_ptr<EngineSystem> system) {
    // The system's constructor has already run, so systems it asked for stand before it and
    // outlive it.
    _systems.push_back({type, std::move(system)});
    return *_systems.back().system;
}

} // namespace fenceline
