#include "Support/GameTest.h"

#include "Runtime/Gameplay/Cameras/IOverviewCameraTargetMover.h"

namespace fenceline {

GameTest::GameTest() { options.game.engine.dataFolder = dataFolder.Path(); }

void GameTest::Start() {
    constexpr float TITLE_CARD_SECONDS = 2.3f;
    session.emplace(options);
    if (!PlayUntil([this] { return session->IsBooted(); }, 10))
        throw std::runtime_error{"the game didn't boot"};
    Play(TITLE_CARD_SECONDS);
}

void GameTest::Start(const GameStateData& save) {
    Quit();
    WriteSave(dataFolder.Path(), save);
    Start();
}

void GameTest::Configure(std::function<void(MainConfig&)> adjust) {
    options.game.adjustConfig = [earlier = options.game.adjustConfig, adjust = std::move(adjust)](MainConfig& config) {
        if (earlier)
            earlier(config);
        adjust(config);
    };
}

void GameTest::KeepThePeace() {
    Configure([](MainConfig& config) {
        for (MapCollections& location : config.Level.Maps)
            location.BattleField.StartFirstWaveDelay = location.BattleField.FirstWaveDelayOnRestart = 1e6f;
    });
}

void GameTest::Step(int frames) {
    for (int i = 0; i < frames; ++i)
        session->Step();
}

void GameTest::Play(float seconds) { Step(RoundToInt(seconds * static_cast<float>(options.framesPerSecond))); }

bool GameTest::PlayUntil(const std::function<bool()>& condition, float seconds) {
    for (const double end = session->Seconds() + seconds; session->Seconds() < end; Step())
        if (condition())
            return true;
    return condition();
}

void GameTest::Perform(const Finger::Gesture& gesture) {
    session->finger.Begin(gesture);
    while (session->finger.IsBusy())
        Step();
}

void GameTest::LookAt(const Vector3& point) {
    Get<IOverviewCameraTargetMover>().SetNextPositionImmediately({point.x, 0, point.z});
    Step(3);
}

} // namespace fenceline
