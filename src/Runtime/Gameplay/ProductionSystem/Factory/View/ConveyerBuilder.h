#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Scene/Component.h"

namespace fenceline {

class ConveyerLinePartView;
class IGameCamera;
class IHudScreenManager;
class IInputService;
class ITimeService;
class ITutorialDataService;
struct InputData;

/// Lets the player lay a conveyor by dragging along it, while the game stands still. Letting go early rewinds it.
/// Its object has a box collider, and the segments are its children.
class ConveyerBuilder final : public Component {
public:
    /// `startConveyerPoint` is the far end, where the drag must get to.
    void Init(IObjectResolver& resolver, const Vector3& startConveyerPoint);
    void StartBuildProcess();
    /// Built, with no ceremony.
    void SetBuildCompletedState();

    bool IsCompleted() const { return _isBuildCompleted; }
    float Progress() const { return _progress; }
    bool IsShowTutor() const { return _isShowTutor; }

    Event<ConveyerBuilder&> OnBuildCompleted;

private:
    void OnCreate() override;
    void SetProgress(float progress);
    Task<> OfferAsync();
    bool IsCameraPastBuilder() const;

    void OnTouch(const InputData& touch);
    void BeginDrag(const Vector2& screenPoint);
    void Drag(const Vector2& screenPoint);
    Task<> RewindAsync(CancellationToken token);
    Task<> CompleteAsync();

    Task<> HintLoopAsync(CancellationToken token);
    void ShowHint();
    void HideHint();

    std::vector<ConveyerLinePartView*> _parts;
    IInputService* _inputService = nullptr;
    ITimeService* _timeService = nullptr;
    ITutorialDataService* _tutorDataService = nullptr;
    IHudScreenManager* _hud = nullptr;
    IGameCamera* _gameCamera = nullptr;

    Vector3 _startConveyerPoint;
    Vector3 _startPosition; ///< On the ground, under the touch that began the drag.
    CancellationSource _restoreCts;
    CancellationSource _tutorCts;
    float _progress = 0;
    bool _isCanBuild = false;
    bool _isMovingPointerProcess = false;
    bool _isBuildCompleted = false;
    bool _userPressedPointer = false;
    bool _isShowTutor = false;
};

} // namespace fenceline
