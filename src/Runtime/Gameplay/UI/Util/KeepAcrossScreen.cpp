#include "Runtime/Gameplay/UI/Util/KeepAcrossScreen.h"

#include "Engine/Platform/Screen.h"
#include "Engine/UI/Text.h"

namespace fenceline {

void KeepAcrossScreen::OnLateFrame() {
    RectTransform& rect = GetRect();
    const float unit = GetTransform().Scale().x; // Canvas units to one of its own.
    if (unit <= 0)
        return;
    // Measured from where it stands unmoved, so that the slide follows the word as it changes and never adds up.
    const float moved = rect.AnchoredPosition().x;
    const float middle = rect.WorldRect().Center().x - moved * unit;
    const float half = std::min(_authored.letters->PreferredSize().x, rect.Size().x) * 0.5f * unit + _authored.margin;
    const float width = Screen::Get().Size().x;
    float slide = 0;
    if (2 * half <= width) // A word wider than the screen is cut off whatever is done.
        slide = std::max(half - middle, 0.0f) - std::max(middle + half - width, 0.0f);
    rect.SetAnchoredPosition({slide / unit, rect.AnchoredPosition().y});
}

} // namespace fenceline
