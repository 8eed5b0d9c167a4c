#include "Runtime/Gameplay/ProductionSystem/ResourceSource/OilDerrick.h"

#include "Engine/Core/Waits.h"

namespace fenceline {

void OilDerrick::Init(IObjectResolver& resolver, const MineData& data) {
    ResourceSourceBase::Init(resolver, data);
    StartRoutine(PuddleAsync());
}

Task<> OilDerrick::PuddleAsync() {
    while (true) {
        const float goal = MineProcessCount() > 0 ? FULL_PUDDLE : 0;
        if (_targetValue != goal) {
            _targetValue = MoveTowards(_targetValue, goal, Time::DeltaTime() / _changeViewTime);
            // The weight is the puddle's area; a trace is left, to keep the transform invertible.
            const float width = std::max(std::sqrt(_targetValue / FULL_PUDDLE), 0.01f);
            _puddleView.SetLocalScale({width, 1, width});
        }
        co_await NextFrame();
    }
}

} // namespace fenceline
