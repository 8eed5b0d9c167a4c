#pragma once

#include "Engine/Core/Geometry.h"
#include "Engine/Scene/SceneObject.h"
#include "Runtime/Gameplay/UI/Popup/IPopupText.h"
#include "Runtime/Services/Entities/ITickEntity.h"
#include "Runtime/Services/ObjectPool/IPoolItem.h"

namespace fenceline {

class IUpdateService;
class Text;
struct PopupTextConfig;

/// A text that rises, slows, fades and goes back to its pool.
class PopupText final : public Component, public IPopupText, public ITickEntity, public IPoolItem<PopupText> {
public:
    struct Authored {
        const PopupTextConfig* config = nullptr;
        Text* content = nullptr;
    };

    explicit PopupText(Authored authored) : _config(*authored.config), _content(*authored.content) {}

    void PreInit(IUpdateService& updateService);
    void Init(std::string_view msg, Color color, PopupSpredMode mode, float overrideFadeTime) override;
    void Reclaim();

    /// Where its letters are, in the units of its canvas. For the tests that keep popups clear of what they mustn't cover.
    Rect Letters() const;

    int InstanceID() const override { return Object().Id(); }
    void OnUpdate() override;

private:
    void OnCreate() override { _startScale = GetTransform().LocalScale(); }
    Vector3 Spread(PopupSpredMode mode) const;

    const PopupTextConfig& _config;
    Text& _content;
    IUpdateService* _updateService = nullptr;
    Vector3 _currentVelocity{0}; ///< Canvas units per second.
    Color _startColor = WHITE;
    float _timer = 0; ///< Seconds until it starts to fade.
    float _textAlpha = 0;
    bool _isCanMove = false;
    Vector3 _startScale{1};
};

} // namespace fenceline
