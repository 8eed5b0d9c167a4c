/*
 * Insets the element's top edge once, at start, by the safe area's top margin.
 */
#include "Runtime/Gameplay/UI/Util/SafeAreaTopResizer.h"

#include "Engine/Platform/Screen.h"

namespace fenceline {

void SafeAreaTopResizer::OnStart() {
    const float canvasScale = _authored.rootCanvas ? _authored.rootCanvas->LocalScale().y : 1;
    const float unsafeHeight = Screen::Get().Size().y - Screen::Get().SafeArea().max.y;
    // Negative is downwards: a margin of 90 at canvas scale 1.5 gives -60.
    GetRect().SetOffsetMax({GetRect().OffsetMax().x, -unsafeHeight / (canvasScale > 0 ? canvasScale : 1)});
}

} // namespace fenceline
