#pragma once

namespace fenceline {

class Engine;
class Window;

/// Steps and draws the engine on the player's clock until the window is closed or the program is told to end.
/// `printsTimings` has it print how long the first frame took, and each later one that was a visible hitch.
void RunFrameLoop(Engine& engine, Window& window, bool printsTimings);

} // namespace fenceline
