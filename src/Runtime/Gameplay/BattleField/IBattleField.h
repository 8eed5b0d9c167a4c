#pragma once

#include "Engine/Core/Event.h"

#include <string_view>

namespace fenceline {

/// The battle of the current location, from the wait for the first wave to the result.
class IBattleField {
public:
    virtual ~IBattleField() = default;

    /// From the end of the first wave's delay until `Stop`.
    virtual bool IsBattleStarted() const = 0;

    /// After the map has been set up.
    virtual void Init() = 0;
    virtual void Run() = 0;
    virtual void Stop() = 0;

    /// When the player closes the result window: true for a win.
    Event<bool> BattleCompletedEvent;
};

class IBattleFieldViewModel {
public:
    virtual ~IBattleFieldViewModel() = default;

    /// The HUD's message line.
    Event<IBattleFieldViewModel&, std::string_view> OnSendMsgEvent;
};

class IDebugBattleFieldController {
public:
    virtual ~IDebugBattleFieldController() = default;
    virtual void DebugActiveWin() = 0;
};

} // namespace fenceline
