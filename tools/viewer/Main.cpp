// Draws models or effects onto a labelled contact sheet, from the game's angle and in its light.

#include "Engine/Animation/AnimatorController.h"
#include "Engine/Animation/Skeleton.h"
#include "Engine/Platform/Screen.h"
#include "Engine/Platform/TemporaryFolder.h"
#include "Engine/Platform/Window.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/Lighting.h"
#include "Engine/Rendering/Meshes/Mesh.h"
#include "Engine/Rendering/ModelIcon.h"
#include "Engine/Rendering/ModelRenderer.h"
#include "Engine/Rendering/ParticleEffect.h"
#include "Engine/Rendering/ParticleSystem.h"
#include "Engine/Rendering/Pipeline/Viewpoint.h"
#include "Engine/Rendering/Renderer.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Text.h"

#include <CLI/CLI.hpp>

namespace fenceline {
namespace {

// Degrees of the camera's tilt about the right axis. Frame measures a model in the same tilt that
// Aim gives the camera, so both must use this value.
constexpr float PITCH = 50;
constexpr float GAME_PIXELS_PER_UNIT = 40; ///< In a window of 540x960.
constexpr float FRAME = 1.0f / 60;
constexpr int CLIP_FRAMES = 8;
constexpr std::array MOMENTS{0.05f, 0.13f, 0.25f, 0.42f, 0.7f}; ///< Shares of an effect's duration.

// Filled in by the command line; the values here are the defaults when an option is left out.
// Effects take precedence over a controller, and a controller over plain models.
struct Options {
    std::string output;
    std::vector<std::string> names;
    bool showsEffects = false;
    bool showsIcons = false;
    std::vector<float> yaws{155};
    std::string skin;
    std::string controller;
    std::vector<std::string> clips;
    std::string ground = "grass";
    float blend = 0;
    float zoom = 0;
    int cell = 240;
    int columns = 0;
};

/// A folder stands for all that is in it; "." for everything.
std::vector<std::string> Expand(std::string_view folder, const std::vector<std::string>& names) {
    // Keeps the order of the request, and repeats an asset that is asked for twice, by name or
    // through its folder. The added slash keeps matches to whole folder names: "tree" takes "tree"
    // and "tree/oak" but not "trees".
    std::vector<std::string> expanded;
    for (const std::string& name : names) {
        const std::size_t before = expanded.size();
        for (const std::string& known : Assets::List(folder))
            if (name == "." || known == name || known.starts_with(name + "/"))
                expanded.push_back(known);
        // No growth means that this name matched nothing, which is an error even when other names
        // did match.
        if (expanded.size() == before)
            throw AssetError{fmt::format("there is no \"{}\" under {}", name, folder)};
    }
    return expanded;
}

/// A scene that is photographed once for each cell of the sheet.
class Studio {
public:
    // Cells are a third higher than they are wide: a width of 240 gives a window of 240x320.
    explicit Studio(const Options& options)
        : _options(options), _window({.size{options.cell, options.cell * 4 / 3}, .isOffscreen = true}) {
        _window.PumpEvents();
        SceneObject::Create("Light").AddComponent<Lighting>({.background = Palette::Get()[options.ground]});
        SceneObject& canvas = SceneObject::Create("Canvas");
        canvas.AddComponent<Canvas>();
        // Inversely proportional to the cell's width, so that the label keeps its size in pixels
        // when the canvas is scaled to a smaller or larger cell.
        const float size = 14 * Screen::WIDTH / static_cast<float>(options.cell);
        _label = &RectTransform::Of(canvas)
                      .AddChild("Label", Placement::Band(0, size * 2, 0, 20))
                      .Object()
                      .AddComponent<Text>({.size = size, .outline = size / 8});
    }

    void ShootModel(const std::string& name) {
        const Model& model = Assets::Get<Model>(name);
        const Skin* skin = _options.skin.empty() ? nullptr : &Assets::Get<Skin>(_options.skin);
        std::size_t triangles = 0;
        for (const Mesh::Piece& piece : model.GetMesh().pieces)
            triangles += piece.triangles.size();
        const Vector3 size = model.GetBounds().Size();
        fmt::print("{}: {} triangles, {:.2f} x {:.2f} x {:.2f}\n", name, triangles, size.x, size.y, size.z);

        _label->SetText(name);
        if (_options.showsIcons) {
            // Shoots the bare ground and label first, since Overlay blends the icon into the last
            // cell taken.
            Shoot();
            Overlay(RenderModelIcon(model, _options.cell, skin));
            return;
        }
        SceneObject& subject = SceneObject::Create(name);
        subject.AddComponent<ModelRenderer>({&model, skin}).SetBlendShapeWeight(_options.blend);
        for (const float yaw : _options.yaws) {
            // What is made to be held has its origin in its middle, and is raised clear of the ground.
            const bool isHeld = -model.GetBounds().Min().y > 0.2f * size.y;
            subject.GetTransform().SetPose(UP * (isHeld ? -model.GetBounds().Min().y : 0), AngleAxis(yaw, UP));
            Frame(model, subject.GetTransform().WorldMatrix());
            Shoot();
        }
        // All names share one scene, so a subject left active would appear in the cells that
        // follow.
        subject.SetActive(false);
    }

    /// A row of frames for each clip; for all of the controller's when none is named.
    void ShootClips(const std::string& name) {
        const auto& controller = Assets::Get<AnimatorController>(_options.controller);
        SceneObject& subject = SceneObject::Create(name);
        // Clips use only the first yaw; any others are ignored here.
        subject.GetTransform().SetRotation(AngleAxis(_options.yaws.front(), UP));
        auto& skeleton = _skeletons.emplace_back(subject.AddComponent<ModelRenderer>(name), controller.jointNames);
        // Without a zoom, the cell spans 2.4 units across: at a width of 240, that is 100 pixels
        // per unit.
        Aim(UP * 0.8f,
            _options.zoom > 0 ? GAME_PIXELS_PER_UNIT * _options.zoom : static_cast<float>(_options.cell) / 2.4f);
        for (const AnimationClip& clip : controller.clips) {
            if (!_options.clips.empty() && std::ranges::count(_options.clips, clip.name) == 0)
                continue;
            for (int frame = 0; frame < CLIP_FRAMES; ++frame) {
                // A loop's end is the same pose as its start, so its frames stop at 7/8. Other
                // clips go in steps of 1/7 up to 1, so that the final pose is shown.
                const float time = static_cast<float>(frame) / (clip.isLoop ? CLIP_FRAMES : CLIP_FRAMES - 1);
                skeleton.Begin(0);
                skeleton.Add(clip, time, 1);
                skeleton.Commit();
                _label->SetText(frame == 0 ? clip.name : fmt::format("{:.2f}", time));
                Shoot();
            }
        }
        subject.SetActive(false);
        // All names use the same controller and clips, so when nothing matches, the first name
        // already finds no cells here.
        if (_cells.empty())
            throw AssetError{fmt::format("{} has none of those clips", _options.controller)};
    }

    void ShootEffect(const std::string& name) {
        SceneObject& subject = SceneObject::Create(name);
        auto& particles = subject.AddComponent<ParticleSystem>(name, true);
        // Effects on the screen are placed in its pixels, at the middle; the others stand half a
        // unit above the ground.
        subject.GetTransform().SetPosition(particles.Effect().onScreen ? Vector3{Screen::Get().Size() / 2.0f, 0}
                                                                       : UP * 0.5f);
        Aim(UP, GAME_PIXELS_PER_UNIT * (_options.zoom > 0 ? _options.zoom : 1));
        float elapsed = 0;
        for (const float moment : MOMENTS) {
            // The time carries over from one moment to the next, so MOMENTS must ascend. Whole
            // frames are stepped: for an effect of 1 s, the moment 0.13 is reached after 8 frames
            // in all, at about 0.133 s. An effect without a duration is treated as lasting 2 s.
            for (; elapsed < moment * particles.Effect().Duration().value_or(2); elapsed += FRAME)
                _engine.Step(FRAME);
            _label->SetText(moment == MOMENTS.front() ? name : fmt::format("{:.2f} s", elapsed));
            Shoot();
        }
        subject.SetActive(false);
    }

    // Needs at least one cell, since the first one sets the size and the column count is a
    // divisor.
    Bitmap Sheet() const {
        const int count = static_cast<int>(_cells.size());
        // By default a row holds one effect's moments or one clip's frames, so these counts must
        // match the number of shots that ShootEffect and ShootClips take.
        const int usual = _options.showsEffects ? std::ssize(MOMENTS) : _options.controller.empty() ? 6 : CLIP_FRAMES;
        const int columns = std::min(_options.columns > 0 ? _options.columns : usual, count);
        const glm::ivec2 cell = _cells.front().size;
        // The rows are rounded up: 7 cells in 6 columns give (7 + 5) / 6 = 2. The extra pixel for
        // each cell keeps the fill colour and divides it from its neighbours, so cells of 240x320
        // make a sheet of 1446x642.
        Bitmap sheet{(cell + 1) * glm::ivec2{columns, (count + columns - 1) / columns}};
        std::ranges::fill(sheet.pixels, Pixel{40, 42, 56, 255});
        // Cell 7 of a sheet with 6 columns goes to column 1, row 1, and so starts at pixel (241,
        // 321) when cells are 240x320.
        for (int i = 0; i < count; ++i)
            for (int y = 0; y < cell.y; ++y)
                std::copy_n(&_cells[i].At(0, y), cell.x,
                            &sheet.At(i % columns * (cell.x + 1), i / columns * (cell.y + 1) + y));
        return sheet;
    }

private:
    void Frame(const Model& model, const Matrix4& toWorld) {
        const Quaternion tilt = AngleAxis(PITCH, RIGHT);
        // Undoing the tilt puts the bounds in the camera's axes, where x and y are what the
        // picture spans.
        const Bounds seen = Transformed(model.GetBounds(), glm::mat4_cast(glm::conjugate(tilt)) * toWorld);
        // With a cell of 240 and an x extent of 1 as the largest term, the scale is 110.4 pixels
        // per unit. Height weighs less because the cell is higher than wide, and the floor of 0.05
        // prevents a division by zero.
        const float fitted =
            static_cast<float>(_options.cell) * 0.46f / std::max({seen.extents.x, seen.extents.y * 0.8f, 0.05f});
        // The centre was measured in the camera's axes and is turned back into the world's.
        Aim(tilt * seen.center, _options.zoom > 0 ? GAME_PIXELS_PER_UNIT * _options.zoom : fitted);
    }

    void Aim(const Vector3& point, float pixelsPerUnit) {
        _camera.GetTransform().SetPose(point, AngleAxis(PITCH, RIGHT));
        // The orthographic size is half the visible height in units: 320 pixels at 40 per unit
        // show 8 units, so the size is 4.
        _camera.SetOrthographicSize(Screen::Get().Viewport().Size().y / pixelsPerUnit / 2);
    }

    void Shoot() {
        // A step of no time lets the engine take up the new pose and label without moving an
        // effect on.
        _engine.Step(0);
        _renderer.Draw();
        _cells.push_back(_window.Capture());
    }

    // The icon must not exceed the cell in either direction. Its alpha weighs the two colours,
    // from the cell's own at 0 to the icon's at 255, and the result is opaque.
    void Overlay(const Bitmap& icon) {
        for (int y = 0; y < icon.size.y; ++y)
            for (int x = 0; x < icon.size.x; ++x) {
                Pixel& pixel = _cells.back().At(x, y);
                const Vector4 color = Vector4{icon.At(x, y)} / 255.0f;
                pixel = ToPixel({Lerp(Vector3{pixel} / 255.0f, Vector3{color}, color.a), 1});
            }
    }

    // Held by reference, so the options must outlive the studio.
    const Options& _options;
    std::list<Skeleton> _skeletons;
    // Members are initialised in the order of declaration and destroyed in reverse: the folder
    // must exist before the engine takes its path, and goes only after the engine has gone.
    TemporaryFolder _dataFolder;
    Engine _engine{{.dataFolder = _dataFolder.Path()}};
    Window _window;
    Renderer _renderer{Smoothing::Finest};
    Camera& _camera = SceneObject::Create("Camera").AddComponent<Camera>();
    Text* _label = nullptr;
    std::vector<Bitmap> _cells;
};

// All the names share one sheet, which is written after the last shot, so an error on the way
// leaves no new file.
void DrawSheet(const Options& options) {
    Studio studio{options};
    for (const std::string& name :
         Expand(options.showsEffects ? ParticleEffect::FOLDER : Model::FOLDER, options.names)) {
        if (options.showsEffects)
            studio.ShootEffect(name);
        else if (!options.controller.empty())
            studio.ShootClips(name);
        else
            studio.ShootModel(name);
    }
    studio.Sheet().SavePng(options.output);
}

} // namespace
} // namespace fenceline

// The try covers the whole body, so an unknown asset or a failed drawing that throws ends as one
// message and exit code 1.
int main(int argc, char** argv) try {
    fenceline::Options options;
    CLI::App app{"Draws models or effects onto a contact sheet."};
    // Must come before the options are added, as each takes these settings when it is created;
    // they make the help show the default values.
    app.option_defaults()->always_capture_default();
    app.add_option("output", options.output, "The PNG file to write")->required();
    app.add_option("names", options.names, "Assets, or folders of them; . for all")->required();
    app.add_flag("--effects", options.showsEffects, "The names are effects: draw five moments of each");
    app.add_flag("--icons", options.showsIcons, "Draw the models as the interface's icons");
    app.add_option("--yaw", options.yaws, "Degrees, a cell for each: 0 faces away, 180 faces the camera")
        ->delimiter(',');
    app.add_option("--zoom", options.zoom, "1 is the game's scale at 540x960; 0 fits each model to its cell");
    app.add_option("--skin", options.skin, "A skin for the models");
    app.add_option("--controller", options.controller, "An animation controller: draw frames of its clips");
    app.add_option("--clips", options.clips, "Only these of the controller's clips")->delimiter(',');
    app.add_option("--blend", options.blend, "The blend shape weight, 0 to 100");
    app.add_option("--ground", options.ground, "The ground's palette colour");
    app.add_option("--cell", options.cell, "A cell's width in pixels")->check(CLI::Range(48, 2048));
    app.add_option("--columns", options.columns, "Cells in a row");
    // On a parse error or a request for help, this macro returns from main itself, and nothing is
    // drawn.
    CLI11_PARSE(app, argc, argv);
    fenceline::DrawSheet(options);
} catch (const std::exception& error) {
    fmt::print(stderr, "viewer: {}\n", error.what());
    return 1;
}
