// Times one step of the crowd over a thousand packed agents, with and without one large agent among them.

#include "Engine/Engine.h"
#include "Engine/Navigation/NavAgent.h"
#include "Engine/Navigation/NavMeshSurface.h"
#include "Engine/Platform/TemporaryFolder.h"
#include "Engine/Scene/SceneObject.h"

#include <CLI/CLI.hpp>

#include <chrono>

namespace fenceline {
namespace {

constexpr float FRAME = 1.0f / 60;
constexpr float RADIUS = 0.3f;
constexpr float GROUND = 40;

struct Options {
    int agents = 1000;
    int steps = 200;
    int repeats = 7;
    std::vector<float> large{0, 1.5f, 3, 6};
};

/// Points of a hexagonal lattice in which neighbours touch, nearest the middle first, leaving room for one of
/// radius `hole` in the middle.
std::vector<Vector2> Packed(int count, float hole) {
    std::vector<Vector2> points;
    const float spacing = 2 * RADIUS;
    const int side = static_cast<int>(GROUND / spacing) - 2;
    for (int row = -side; row <= side; ++row)
        for (int column = -side; column <= side; ++column) {
            const Vector2 point{(column + 0.5f * (row & 1)) * spacing, row * spacing * std::sqrt(3.0f) / 2};
            if (hole == 0 || glm::length(point) >= hole + RADIUS)
                points.push_back(point);
        }
    std::ranges::sort(points, {}, [](const Vector2& p) { return std::tuple{SqrLength(p), p.x, p.y}; });
    points.resize(count);
    return points;
}

/// The middle of several timings of `steps` frames, in milliseconds a frame.
double TimeSteps(Engine& engine, const Options& options) {
    std::vector<double> times;
    for (int repeat = 0; repeat < options.repeats; ++repeat) {
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < options.steps; ++i)
            engine.Step(FRAME);
        times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count() /
                        options.steps);
    }
    std::ranges::sort(times);
    return times[times.size() / 2];
}

/// Standing agents feel only those they touch; walking ones look a little ahead. The walkers are so slow that
/// nobody moves, and every step is like the last.
double Measure(const Options& options, float large, bool isWalking) {
    TemporaryFolder data;
    Engine engine{{.dataFolder = data.Path()}};
    SceneObject::Create("Ground").AddComponent<NavMeshSurface>({{{}, {GROUND, 0, GROUND}}});
    const auto add = [&](const Vector2& at, float radius) {
        SceneObject& object = SceneObject::Create("Agent");
        object.GetTransform().SetPosition({at.x, 0, at.y});
        const float speed = isWalking ? 1e-4f : 0;
        auto& agent = object.AddComponent<NavAgent>(NavAgent::Authored{.speed = speed, .radius = radius});
        agent.SetDestination({at.x, 0, isWalking ? GROUND - 1 : at.y});
    };
    for (const Vector2& at : Packed(options.agents, large))
        add(at, RADIUS);
    if (large > 0)
        add({}, large);
    engine.Step(FRAME);
    engine.Step(FRAME);
    return TimeSteps(engine, options);
}

} // namespace
} // namespace fenceline

int main(int argc, char** argv) {
    using namespace fenceline;
    Options options;
    CLI::App app{"Times a step of the crowd over packed agents of radius 0.3, and one large one among them"};
    app.add_option("--agents", options.agents, "How many packed agents");
    app.add_option("--steps", options.steps, "Steps in each timing");
    app.add_option("--repeats", options.repeats, "Timings, of which the middle one is given");
    app.add_option("--large", options.large, "The large agent's radius, one row each; 0 for none");
    CLI11_PARSE(app, argc, argv);

    fmt::print("| Large agent's radius | Standing, ms | Walking, ms |\n|---|---|---|\n");
    for (const float large : options.large)
        fmt::print("| {} | {:.3f} | {:.3f} |\n", large == 0 ? "none" : fmt::format("{}", large),
                   Measure(options, large, false), Measure(options, large, true));
}
