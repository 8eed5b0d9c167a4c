#pragma once

#include "Content/Game.h"
#include "Engine/Rendering/Bitmap.h"
#include "Engine/Scene/SceneManager.h"
#include "Runtime/DI/CustomDI.h"
#include "playtest/Finger.h"

namespace fenceline {

class Renderer;
class Window;

/// One run of the real game on a fixed step, with no window and two fingers.
class Session {
public:
    struct Options {
        Game::Options game;
        int framesPerSecond = 60;
        glm::ivec2 size{540, 960};
    };

    explicit Session(const Options& options);
    ~Session();

    void Step();
    /// Draws offscreen. The drawing context is made when it is first needed.
    void Draw();
    /// Draws, and reads back what the screen shows.
    Bitmap Capture();
    void SaveScreenshot(const std::filesystem::path& file);
    void SetFocus(bool hasFocus);

    /// On the player's clock: the frames stepped, times the step that the engine is given. That step isn't exactly
    /// 1/60 s, so no whole number of frames lands exactly on a round wait such as 0.25 s, and such a wait lasts the
    /// same number of frames from whichever frame it begins.
    double Seconds() const { return static_cast<double>(_frames) * FrameSeconds(); }
    std::int64_t Frames() const { return _frames; }
    const MainConfig& Config() const { return _game.Config(); }

    /// A location is initialised and not yet cleared. Only then can the three below be asked.
    bool IsPlaying() const;
    /// Playing, with the loading screen out of the way.
    bool IsBooted() const;

    template <class Service>
    Service& Get() const {
        return ActiveScene().Resolver()->Resolve<Service>();
    }

    /// One of the location's own objects, such as the `IFence`.
    template <class T>
    T& GetInLocation() const {
        return *Get<CustomDI>().Resolve<T>();
    }

    /// The active ones, in the order of the hierarchy.
    template <class T>
    std::vector<T*> FindAll() const {
        std::vector<T*> all;
        for (const SceneObject* root : ActiveScene().Roots())
            if (root->IsActive())
                std::ranges::copy(root->FindAllInChildren<T>(), std::back_inserter(all));
        return all;
    }

    Finger finger{1};
    Finger secondFinger{2};

    /// In the frame in which a location has been initialised.
    Event<> LocationStartEvent;

private:
    static Scene& ActiveScene() { return Engine::Current().Scenes().Active(); }
    /// What one step gives the engine.
    float FrameSeconds() const { return 1 / static_cast<float>(_options.framesPerSecond); }

    Options _options;
    std::unique_ptr<Window> _window;
    Game _game;
    std::unique_ptr<Renderer> _renderer;
    std::int64_t _frames = 0;
    bool _wasPlaying = false;
};

} // namespace fenceline
