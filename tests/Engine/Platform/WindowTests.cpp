/*
 * Pushes SDL events into an offscreen window and checks what the engine makes of them: touches,
 * focus changes and a request to quit. The event must be pumped before the engine steps, which is
 * the order the deliver helper keeps.
 */
#include "Engine/Input/Touchscreen.h"
#include "Engine/Platform/Window.h"
#include "Support/EngineTest.h"

#include <SDL2/SDL_events.h>

namespace fenceline {
namespace {

using WindowTest = EngineTest;

TEST_F(WindowTest, MouseAndFingersBecomeTouchesThatLosingTheFocusCancels) {
    Window window{{.size{270, 480}, .isOffscreen = true}};
    window.PumpEvents();
    const auto deliver = [&](SDL_Event event) {
        SDL_PushEvent(&event);
        window.PumpEvents();
        Step();
    };
    Owner listener;
    std::vector<bool> focusChanges;
    engine.FocusChangeEvent.Subscribe(&listener, [&](bool hasFocus) { focusChanges.push_back(hasFocus); });
    const std::vector<Touch>& touches = Touchscreen::Get().Touches();

    deliver({.button{.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_RIGHT}});
    deliver({.button{.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .x = 27, .y = 48}});
    deliver({.tfinger{.type = SDL_FINGERDOWN, .fingerId = 0, .x = 0.5f, .y = 0.75f}});
    ASSERT_EQ(touches.size(), 2u);
    // The window is a quarter of the 1080 by 1920 canvas and its y runs downwards: 27 * 4 = 108
    // and 1920 - 48 * 4 = 1728. Finger positions are fractions, so 0.75 down gives 480. The right
    // button makes no touch.
    EXPECT_THAT(touches[0].position, IsNear(Vector2(108, 1728), 0.01f));
    EXPECT_THAT(touches[1].position, IsNear(Vector2(540, 480), 0.01f));

    deliver({.window{.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_FOCUS_LOST}});
    EXPECT_THAT(touches, testing::Each(testing::Field(&Touch::phase, TouchPhase::Canceled)));
    EXPECT_EQ(focusChanges, std::vector{false});

    deliver({.type = SDL_QUIT});
    EXPECT_TRUE(window.IsQuitRequested());
}

} // namespace
} // namespace fenceline
