#include "Engine/Navigation/Crowd.h"

#include "Engine/Navigation/NavAgent.h"

namespace fenceline {
namespace {

/// An agent stops at this share of its stopping distance, so that whoever waits for it sees it inside.
constexpr float ARRIVAL = 0.85f;
constexpr float AT_CORNER = 0.05f;
/// From here on an agent looks past a corner for the next one.
constexpr float NEAR_CORNER = 1;
/// The least time between new routes for an agent that is pressed against an edge.
constexpr float REPLAN_SECONDS = 0.4f;
/// Being held up for this long makes an agent squeeze all it can.
constexpr float PATIENCE_SECONDS = 0.7f;
/// It is held up while it makes less than this share of its speed.
constexpr float HELD_UP = 0.4f;
/// The share of an overlap that is undone in a second, were it to go on at that rate.
constexpr float STIFFNESS = 18;
constexpr float FASTEST_PUSH = 4;
/// The share of their distance by which two can press into each other.
constexpr float GIVE = 0.15f;

/// Those who walk give way to those who stand, and the higher priority number to the lower.
float Readiness(bool isWalking, bool isOutranked) { return (isWalking ? 1 : 0.1f) * (isOutranked ? 4.0f : 1.0f); }

Vector2 RightOf(const Vector2& heading) { return {heading.y, -heading.x}; }

Vector2 Limit(const Vector2& v, float maxLength) {
    return SqrLength(v) > maxLength * maxLength ? glm::normalize(v) * maxLength : v;
}

} // namespace

void Crowd::Step(const WalkableMesh& mesh, int meshVersion, float deltaTime) {
    _walkers.clear();
    _grid.Clear();
    for (NavAgent* agent : _agents) {
        if (!Locate(*agent, mesh, meshVersion))
            continue;
        const Walker& walker = _walkers.emplace_back(Aim(*agent, mesh, deltaTime));
        _grid.Add(walker.position, walker.radius);
    }
    _grid.Sort();
    _nearest.resize(_walkers.size());
    for (const Walker& walker : _walkers)
        Move(walker, PressureOn(walker), mesh, deltaTime);
}

/// Finds the agent on the mesh again when either has been changed behind its back.
bool Crowd::Locate(NavAgent& agent, const WalkableMesh& mesh, int meshVersion) {
    Transform& transform = agent.GetTransform();
    const Vector3 position = transform.Position();
    if (agent._meshVersion == meshVersion && SqrLength(OnGround(position) - agent._position) < 1e-6f)
        return agent._polygon != 0;

    const auto spot =
        mesh.Nearest(OnGround(position), SNAP_DISTANCE).value_or(WalkableMesh::Spot{0, OnGround(position)});
    agent._meshVersion = meshVersion;
    agent._polygon = spot.polygon;
    agent._position = spot.point;
    agent._needsRoute = true;
    transform.SetPosition(AtHeight(spot.point, position.y));
    return spot.polygon != 0;
}

Crowd::Walker Crowd::Aim(NavAgent& agent, const WalkableMesh& mesh, float deltaTime) {
    const NavAgent::Authored& settings = agent._settings;
    const bool isDetermined = settings.avoidanceQuality >= AvoidanceQuality::Medium;
    Walker walker{.position = agent._position,
                  .velocity = agent._velocity,
                  .radius = settings.radius,
                  .squeeze = agent._impatience * (isDetermined ? 1 : 0.25f),
                  .priority = settings.avoidancePriority,
                  .quality = settings.avoidanceQuality,
                  .agent = &agent};
    const Vector2 goal = OnGround(agent._destination);
    if (!agent._hasDestination || settings.speed <= 0 ||
        glm::distance(goal, agent._position) <= settings.stoppingDistance * ARRIVAL)
        return walker;

    const WalkableMesh::Spot here{agent._polygon, agent._position};
    std::vector<Vector2>& route = agent._route;
    agent._routeAge += deltaTime;
    if (std::exchange(agent._needsRoute, false)) {
        mesh.FindRoute(here, goal, route);
        std::ranges::reverse(route);
        agent._routeAge = 0;
    }
    while (route.size() > 1) {
        const float distance = glm::distance(route.back(), here.point);
        if (distance > NEAR_CORNER || (distance > AT_CORNER && mesh.Raycast(here, route[route.size() - 2])))
            break;
        route.pop_back();
    }
    if (route.empty())
        return walker;

    walker.distance = glm::distance(route.back(), here.point);
    if (walker.distance <= AT_CORNER)
        return walker;
    walker.heading = (route.back() - here.point) / walker.distance;
    walker.speed = std::min(settings.speed, walker.distance / deltaTime);
    if (route.size() == 1)
        walker.speed = std::min(walker.speed, std::sqrt(2 * settings.acceleration * walker.distance));
    return walker;
}

Crowd::Pressure Crowd::PressureOn(const Walker& walker) {
    Pressure pressure{.velocity = walker.velocity};
    if (walker.quality == AvoidanceQuality::None)
        return pressure;
    const float lookAhead = !walker.IsWalking() ? 0 : walker.quality == AvoidanceQuality::Low ? 0.3f : 0.8f;
    const auto self = static_cast<std::size_t>(&walker - _walkers.data());
    NeighbourGrid::Found& nearest = _nearest[self];
    nearest = _grid.Nearest(static_cast<int>(self), lookAhead, nearest);
    for (const int other : nearest)
        Feel(walker, _walkers[other], lookAhead, pressure);
    return pressure;
}

void Crowd::Feel(const Walker& self, const Walker& other, float lookAhead, Pressure& pressure) {
    const float room = (self.radius + other.radius) * (1 - std::max(self.squeeze, other.squeeze));
    if (room < 0.01f)
        return;
    const Vector2 offset = other.position - self.position;
    const float distance = glm::length(offset);
    // Two on the very same spot part along x, by their places in the list.
    const Vector2 toward = distance > 1e-4f ? offset / distance : Vector2{&self < &other ? 1 : -1, 0};
    const float overlap = room - distance;
    if (overlap > 0) {
        const float mine = Readiness(self.IsWalking(), self.priority > other.priority);
        const float theirs = Readiness(other.IsWalking(), other.priority > self.priority);
        pressure.push -= toward * (overlap * mine / (mine + theirs));
        if (const float approach = glm::dot(pressure.velocity, toward); approach > 0)
            pressure.velocity -= toward * (approach * Clamp01(overlap / (GIVE * room)));
    }

    const float ahead = glm::dot(offset, self.heading);
    if (ahead <= 0)
        return;
    // Wedged between two, it would otherwise slide off each and into the other.
    pressure.velocity *= 1 - Clamp01(overlap / (GIVE * room) - 1);
    const float aside = glm::dot(offset, RightOf(self.heading));
    if (ahead < self.distance && std::abs(aside) < room) {
        const float closing = Clamp01(1 - glm::dot(other.velocity, self.heading) / self.speed);
        const float urgency = closing * Clamp01(1 + overlap / lookAhead) * (1 - 0.5f * std::abs(aside) / room);
        // Head on, both keep right.
        pressure.sidestep += aside > 0.01f ? -urgency : urgency;
    }
}

void Crowd::Move(const Walker& walker, const Pressure& pressure, const WalkableMesh& mesh, float deltaTime) {
    NavAgent& agent = *walker.agent;
    const NavAgent::Authored& settings = agent._settings;
    const float sidestep = std::clamp(pressure.sidestep, -1.0f, 1.0f);
    const Vector2 wanted = Normalized(walker.heading + RightOf(walker.heading) * sidestep) * walker.speed;
    agent._velocity += Limit(wanted - agent._velocity, settings.acceleration * deltaTime);

    const Vector2 push = Limit(pressure.push * std::min(STIFFNESS * deltaTime, 1.0f), FASTEST_PUSH * deltaTime);
    const Vector2 step = pressure.velocity * deltaTime + push;
    if (SqrLength(step) > 1e-8f) {
        const WalkableMesh::Spot spot = mesh.Slide({agent._polygon, walker.position}, walker.position + step);
        agent._polygon = spot.polygon;
        agent._position = spot.point;
        if (SqrLength(walker.position + step - spot.point) > 0.25f * SqrLength(step) &&
            agent._routeAge > REPLAN_SECONDS)
            agent._needsRoute = true;

        Transform& transform = agent.GetTransform();
        const float height = transform.Position().y;
        if (walker.IsWalking())
            transform.SetRotation(
                RotateTowards(transform.Rotation(), LookRotation(AtHeight(wanted)), settings.angularSpeed * deltaTime));
        transform.SetPosition(AtHeight(spot.point, height));
    }

    const float progress = glm::dot(agent._position - walker.position, walker.heading);
    const bool isHeldUp = walker.IsWalking() && progress < HELD_UP * walker.speed * deltaTime;
    agent._impatience = Clamp01(agent._impatience + (isHeldUp ? 1 : -0.4f) * deltaTime / PATIENCE_SECONDS);
}

} // namespace fenceline
