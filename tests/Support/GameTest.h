#pragma once

#include "Engine/Platform/TemporaryFolder.h"
#include "Runtime/Data/Configs/MainConfig.h"
#include "Runtime/Data/Persistent/GameStateData.h"
#include "Support/Matchers.h"
#include "playtest/ScreenPoints.h"
#include "playtest/Session.h"
#include "playtest/StartingSave.h"

namespace fenceline {

/// The real game, with no window. Set `options` if need be, then `Start` it and touch its screen.
class GameTest : public testing::Test {
protected:
    GameTest();

    /// Boots from whatever the data folder holds, and plays until the title card has gone.
    void Start();
    void Start(const GameStateData& save);
    /// With the tutorial done.
    void StartAt(int location) { Start(SaveAtLocation(location)); }
    /// In a window of that size, for this start and those that follow.
    void StartAt(int location, glm::ivec2 size) {
        options.size = size;
        StartAt(location);
    }
    /// A built base halfway through its waves: every zone and mine open at level 3 with its table at work, four miners,
    /// and coins for everything; with a survivor for every defender's place if `isEveryPlaceManned`.
    void StartBusyBase(int location, bool isEveryPlaceManned = false);
    void Quit() { session.reset(); }
    void Restart() { Start(); }

    /// Changes the configuration for the starts that follow.
    void Configure(std::function<void(MainConfig&)> adjust);
    /// No zombie comes, in any location.
    void KeepThePeace();
    /// A skill once used cools down for longer than any test looks, so that the cooldown's SKIP stays up.
    void KeepTheSkillsCooling();

    void Step(int frames = 1);
    void Play(float seconds);
    /// False when `condition` still doesn't hold after `seconds`.
    [[nodiscard]] bool PlayUntil(const std::function<bool()>& condition, float seconds = 60);

    /// In canvas units. Each plays until the finger has lifted.
    void Perform(const Finger::Gesture& gesture);
    void Tap(Vector2 point) { Perform({point, point}); }
    void Tap(const Component& target) { Tap(ScreenPointOf(target.Object())); }
    void Drag(Vector2 from, Vector2 to, float seconds = 0.3f) { Perform({from, to, seconds}); }
    /// Puts the middle of the screen over that point at once.
    void LookAt(const Vector3& point);

    template <class Service>
    Service& Get() const {
        return session->Get<Service>();
    }

    template <class T>
    T& GetInLocation() const {
        return session->GetInLocation<T>();
    }

    /// The active ones.
    template <class T>
    std::vector<T*> FindAll() const {
        return session->FindAll<T>();
    }

    /// The first active one. Throws when there is none.
    template <class T>
    T& Find() const {
        return *FindAll<T>().at(0);
    }

    TemporaryFolder dataFolder;
    Session::Options options;
    std::optional<Session> session;
};

} // namespace fenceline
