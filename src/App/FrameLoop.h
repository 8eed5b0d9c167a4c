#pragma once

namespace fenceline {

class Engine;
class Window;

/// Steps and draws the engine on the player's clock until the window is closed or the program is told to end.
void RunFrameLoop(Engine& engine, Window& window);

} // namespace fenceline
