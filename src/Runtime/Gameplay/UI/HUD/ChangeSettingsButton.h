#pragma once

#include "Engine/Scene/Component.h"

namespace fenceline {

class Button;
class Image;
struct Sprite;

/// A sliding switch for one of the player's settings.
class ChangeSettingsButton final : public Component {
public:
    enum class SettingsEnum { Music, Sounds, Haptics };

    struct Authored {
        SettingsEnum settingsEnum = SettingsEnum::Music;
        Button* button = nullptr;
        Image* stateImage = nullptr; ///< The knob.
        const Sprite* activeSprite = nullptr;
        const Sprite* inactiveSprite = nullptr;
        float inactivePositionOffset = 27; ///< The knob's x, from its anchor.
        float activePositionOffset = 81;
    };

    explicit ChangeSettingsButton(Authored authored) : _authored(authored) {}

private:
    void OnCreate() override;
    const char* SaveKey() const;
    void DrawState() const;
    void OnClick() const;

    Authored _authored;
};

} // namespace fenceline
