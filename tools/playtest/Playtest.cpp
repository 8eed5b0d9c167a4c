/*
 * Runs a game session frame by frame with a chosen player, up to a named goal or through a script
 * of commands. Time moves on in Step, which RunUntil, Wait and Perform repeat, so the player, the
 * horde, the frame times and the screenshots carry on during all of them. RunScript hands its
 * lines to RunCommand, whose changes to _options and _player last for the lines that follow. A
 * goal missed within the time limit clears _isOnCourse, and that ends the script.
 */
#include "playtest/Playtest.h"

#include "Engine/Platform/Screen.h"
#include "Runtime/Gameplay/GameStartup.h"
#include "Runtime/Gameplay/UI/Windows/BattleResultWindows.h"
#include "Runtime/Gameplay/UI/Windows/WindowManager.h"
#include "Runtime/Services/Tutorials/ITutorialService.h"
#include "playtest/Horde.h"
#include "playtest/Players/Hand.h"

#include <chrono>
#include <sstream>

namespace fenceline {
namespace {

template <class T>
T Next(std::istream& arguments) {
    // A failed read throws rather than giving a zero, and RunScript adds the script's line to the
    // message.
    T value{};
    if (!(arguments >> value))
        throw std::invalid_argument{"an argument is missing or wrong"};
    return value;
}

Vector2 NextPoint(std::istream& arguments) {
    // Braces evaluate their contents from left to right, so x is read before y. Function arguments
    // would give no such order.
    return Screen::Get().FromWindow({Next<float>(arguments), Next<float>(arguments)});
}

void CloseResultWindow(Session& session) {
    // The finger makes one gesture at a time, so a press waits until the last one is over.
    if (!session.IsPlaying() || session.finger.IsBusy())
        return;
    // Cached windows include closed ones, hence the check that the result is open.
    for (IWindow* window : session.Get<WindowManager>().AllCachedWindows())
        if (const auto* result = dynamic_cast<BattleResultWindowBase*>(window); result && result->IsOpened())
            Hand{session}.PressAnyButton(*result);
}

} // namespace

Playtest::Playtest(const Options& options)
    : _options(options), _session(options.session),
      _player(MakePlayer(options.player, _session, options.session.game.engine.seed, options.lookEvery)) {}

bool Playtest::RunUntil(const std::string& goal) {
    const std::function<bool()> isReached = ParseGoal(goal);
    // The game takes up a result only once its window is closed, which the idle player would never do.
    const bool closesResult = goal == "result" && _options.player == "idle";
    // The goal is tested before a step, so one already reached costs no frame. The limit is in the
    // session's seconds, not real ones.
    for (const double end = _session.Seconds() + _options.giveUp; !isReached() && _session.Seconds() < end;) {
        if (closesResult)
            CloseResultWindow(_session);
        Step();
    }
    // The loop ends for either of two reasons, and asking again tells them apart.
    return isReached();
}

bool Playtest::RunScript(std::istream& script) {
    for (std::string line; _isOnCourse && std::getline(script, line);) {
        std::istringstream words{line};
        std::string command;
        // Blank lines and those whose first word starts with # are skipped.
        if (!(words >> command) || command.starts_with('#'))
            continue;
        try {
            RunCommand(command, words);
        } catch (const std::invalid_argument& error) {
            throw std::invalid_argument{fmt::format("script line \"{}\": {}", line, error.what())};
        }
    }
    return _isOnCourse;
}

void Playtest::Step() {
    // The player acts before the session steps, so a gesture begun now is there for this frame.
    _player->Act();
    if (_options.horde > 0)
        KeepHorde(_session, _options.horde);

    // The measured time covers the step and, when it is done, the drawing. The player, the horde
    // and the screenshot stay outside it.
    const auto start = std::chrono::steady_clock::now();
    _session.Step();
    if (_options.drawsEveryFrame)
        _session.Draw();
    _tally.AddFrame(std::chrono::duration<double, std::milli>{std::chrono::steady_clock::now() - start}.count());

    // With a shot every 5 seconds, 0001.png is saved at 5 and 0002.png at 10. A frame saves at
    // most one, so missed ones follow in the next frames.
    if (!_options.shotsFolder.empty() && _session.Seconds() >= (_shots + 1) * _options.shotEvery)
        _session.SaveScreenshot(_options.shotsFolder / fmt::format("{:04}.png", ++_shots));
}

void Playtest::Wait(double seconds) {
    for (const double end = _session.Seconds() + seconds; _session.Seconds() < end;)
        Step();
}

// The player keeps acting through Step while the gesture lasts.
void Playtest::Perform(const Finger::Gesture& gesture) {
    _session.finger.Begin(gesture);
    while (_session.finger.IsBusy())
        Step();
}

bool Playtest::SwitchTo(int location) {
    if (!RunUntil("boot"))
        return false;
    _session.Get<GameStartup>().SwitchOnLevel(location);
    return RunUntil("boot");
}

std::function<bool()> Playtest::ParseGoal(const std::string& goal) const {
    if (goal == "boot")
        return [this] { return _session.IsBooted(); };
    if (goal == "tutorial")
        return [this] { return _session.IsPlaying() && _session.Get<ITutorialService>().IsAllTutorialCompleted(); };
    // A result counts once the location that follows it has loaded.
    if (goal == "result")
        return [this, earlier = _tally.Results()] { return _session.IsBooted() && _tally.Results() > earlier; };

    // For "wins:3" this holds "3". The number is read when the goal is parsed, so a wrong one
    // throws before the first step.
    std::istringstream amount{goal.substr(goal.find(':') + 1)};
    // Wins count from the start of the tally, unlike "result", which needs one more than there
    // were when the goal was parsed.
    if (goal.starts_with("wins:"))
        return [this, wins = Next<int>(amount)] { return _session.IsBooted() && _tally.Wins() >= wins; };
    if (goal.starts_with("seconds:"))
        return [this, seconds = Next<double>(amount)] { return _session.Seconds() >= seconds; };
    throw std::invalid_argument{"there is no goal named " + goal};
}

void Playtest::RunCommand(const std::string& command, std::istream& arguments) {
    if (command == "wait") {
        Wait(Next<double>(arguments));
    } else if (command == "tap" || command == "hold") {
        const Vector2 point = NextPoint(arguments);
        // A tap is a gesture that stays in place for 0 seconds; only a hold has a third argument.
        Perform({point, point, command == "hold" ? Next<float>(arguments) : 0});
    } else if (command == "drag") {
        Perform({NextPoint(arguments), NextPoint(arguments), Next<float>(arguments)});
    } else if (command == "focus") {
        _session.SetFocus(Next<int>(arguments) != 0);
    } else if (command == "player") {
        // The last one may have left with the game in the background.
        _session.SetFocus(true);
        // The name is kept as well because RunUntil looks at it to decide who closes the result
        // window.
        _options.player = Next<std::string>(arguments);
        _player = MakePlayer(_options.player, _session, _options.session.game.engine.seed, _options.lookEvery);
    } else if (command == "until") {
        _isOnCourse = RunUntil(Next<std::string>(arguments));
    } else if (command == "location") {
        _isOnCourse = SwitchTo(Next<int>(arguments));
    } else if (command == "horde") {
        // From here on, so that a horde can be measured after a switch of locations.
        _options.horde = Next<int>(arguments);
    } else if (command == "shot") {
        _session.SaveScreenshot(Next<std::string>(arguments));
    } else if (command == "state") {
        fmt::print("{}\n", Report(true));
        // Flushing lets a program reading through a pipe see the state while the run goes on.
        std::fflush(stdout);
    } else {
        throw std::invalid_argument{"there is no such command"};
    }
}

} // namespace fenceline
