/*
 * Tests when things that outlast a call come to an end: tasks, routines, event handlers, pooled
 * objects, services and whole scenes. Helper coroutines and components write what happens to them
 * into one shared journal, and tests step or play the engine, take the journal and compare the
 * order of its entries. A coroutine's guard writes that it left whether it finished or was
 * dropped, so a missing entry for waking tells the two apart. The tests of scene bounds start with
 * one scene loaded beside an object kept across scenes.
 */
#include "Engine/Core/Container.h"
#include "Engine/Core/ScopeGuard.h"
#include "Engine/Core/Waits.h"
#include "Engine/Scene/Handle.h"
#include "Engine/Scene/LifetimeScope.h"
#include "Engine/Scene/ObjectPool.h"
#include "Engine/Scene/Template.h"
#include "Engine/Tween/Tweens.h"
#include "Support/EngineTest.h"
#include "Support/LogCapture.h"

namespace fenceline {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Journal = std::vector<std::string>;

// Global because the coroutines, components and scene builders that write to it have no link to
// the fixture.
Journal journal;

struct LifetimeTest : EngineTest {
    LifetimeTest() { journal.clear(); }
    static Journal Take() { return std::exchange(journal, {}); }
};

struct Witness final : Component {
    void Note(const char* what) const { journal.push_back(Object().Name() + " " + what); }
    void OnCreate() override { Note("create"); }
    void OnStart() override { Note("start"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
};

// Takes the name by value, since the coroutine outlives the call and its guard reads the name as
// the frame is destroyed. A finished wait gives woke, then left; a cancelled one gives left alone.
Task<> Sleep(std::string name, float seconds, CancellationToken token = {}) {
    const ScopeGuard note{[&] { journal.push_back(name + " left"); }};
    co_await Delay(seconds, token);
    journal.push_back(name + " woke");
}

Task<> SleepNested(CancellationToken token) {
    const ScopeGuard note{[] { journal.emplace_back("outer left"); }};
    co_await Sleep("inner", 1, token);
    journal.emplace_back("outer woke");
}

// The source is held by reference and must outlive the task. Cancelling doesn't interrupt the code
// that is running; it takes effect at the next wait, here two coroutines down, which must unwind
// from the inside out.
Task<> CancelSelf(CancellationSource& source) {
    const CancellationToken token = source.Renew();
    co_await NextFrame(token);
    source.Cancel();
    journal.emplace_back("ran on");
    co_await SleepNested(token);
}

Task<int> Fail() {
    co_await NextFrame();
    throw std::runtime_error{"boom"};
}

Task<> AwaitFailure() { journal.push_back(std::to_string(co_await Fail())); }

TEST_F(LifetimeTest, ATaskThatCancelsItselfRunsToItsNextWaitAndIsThenUnwound) {
    CancellationSource source;
    SceneObject::Create("a").StartTask(CancelSelf(source));
    Step();
    // The cancelled waits are still suspended at the end of this frame and are unwound in a later
    // one.
    EXPECT_THAT(Take(), ElementsAre("ran on"));
    Play(2);
    EXPECT_THAT(Take(), ElementsAre("inner left", "outer left"));
}

TEST_F(LifetimeTest, DeactivationStopsRoutinesAndDestructionStopsTasks) {
    auto& witness = SceneObject::Create("a").AddComponent<Witness>();
    witness.StartRoutine(Sleep("routine", 0.1f));
    witness.StartTask(Sleep("short", 0.1f));
    witness.StartTask(Sleep("long", 1));
    // Done before the first frame, so the object is never started. Its routine is dropped without
    // waking, while its tasks go on.
    witness.Object().SetActive(false);
    Step(5);
    EXPECT_THAT(Take(), ElementsAre("a create", "a disable", "routine left"));
    Step();
    EXPECT_THAT(Take(), ElementsAre("short woke", "short left"));
    // Already inactive, the object gets no second disable.
    witness.Object().Destroy();
    Play(2);
    EXPECT_THAT(Take(), ElementsAre("a destroy", "long left"));
}

TEST_F(LifetimeTest, CancellingOneOfSeveralAwaitedTasksEndsThemAll) {
    CancellationSource source;
    std::vector<Task<>> tasks;
    tasks.push_back(Sleep("first", 0.1f));
    tasks.push_back(Sleep("second", 1, source.Token()));
    SceneObject::Create("a").StartTask(WhenAll(std::move(tasks)));
    // The second wait is cancelled before any frame runs, yet the first still finishes, and only
    // then is the second unwound.
    source.Cancel();
    Play(2);
    EXPECT_THAT(Take(), ElementsAre("first woke", "first left", "second left"));
}

TEST_F(LifetimeTest, AnExceptionEndsOnlyItsOwnTaskAndIsLoggedOnce) {
    const LogCapture log;
    SceneObject& object = SceneObject::Create("a");
    object.StartTask(AwaitFailure());
    object.StartTask(Sleep("other", 0.1f));
    Play(1);
    EXPECT_THAT(log.messages, ElementsAre("boom"));
    EXPECT_THAT(Take(), ElementsAre("other woke", "other left"));
}

TEST_F(LifetimeTest, DelaysFollowTheTimeScale) {
    Time::SetScale(0);
    SceneObject::Create("a").StartTask(Sleep("scaled", 0.1f));
    Play(1);
    EXPECT_THAT(journal, IsEmpty());
}

TEST_F(LifetimeTest, ARaiseKeepsItsListButSkipsDestroyedOwners) {
    // Held by pointer so that a handler can destroy the event while it is being raised.
    auto event = std::make_unique<Event<int>>();
    Owner first;
    Owner second;
    auto third = std::make_unique<Owner>();
    // Runs during Raise(7). The second handler, though unsubscribed here, is still called, as the
    // raise goes by the list it began with; the third isn't, since its owner is gone; the newcomer
    // waits for Raise(8).
    event->Subscribe(&first, [&](int value) {
        journal.push_back(fmt::format("first {}", value));
        event->Unsubscribe(&first);
        event->Unsubscribe(&second);
        event->Subscribe(&first, [&] {
            journal.emplace_back("newcomer");
            event.reset();
        });
        third.reset();
    });
    event->Subscribe(&second, [] { journal.emplace_back("second"); });
    event->Subscribe(third.get(), [] { journal.emplace_back("third"); });
    event->Raise(7);
    EXPECT_THAT(Take(), ElementsAre("first 7", "second"));
    event->Raise(8);
    EXPECT_THAT(Take(), ElementsAre("newcomer"));
}

TEST_F(LifetimeTest, AHandlerThatDestroysItsObjectIsHeardUntilTheFrameEnds) {
    Event<> event;
    auto& first = SceneObject::Create("first").AddComponent<Witness>();
    auto& second = SceneObject::Create("second").AddComponent<Witness>();
    Step();
    Take();
    event.Subscribe(&first, [&] {
        first.Note("heard");
        // Destruction waits for the end of the frame, so the second raise still reaches this
        // handler and destroys again, yet disable and destroy are noted once.
        first.Object().Destroy();
    });
    event.Subscribe(&second.Object(), [&] { second.Note("heard"); });
    event.Raise();
    event.Raise();
    Step();
    event.Raise();
    EXPECT_THAT(Take(), ElementsAre("first heard", "second heard", "first heard", "second heard", "first disable",
                                    "first destroy", "second heard"));
}

TEST_F(LifetimeTest, ATemplateIsWholeAndPosedBeforeItsCallbacksRun) {
    const Template<Witness> source = [](SceneObject& root) -> Witness& {
        auto& witness = root.AddComponent<Witness>();
        root.AddChild("child").AddComponent<Witness>();
        root.AddChild("hidden").AddComponent<Witness>().Object().SetActive(false);
        // The name is set last, yet the entries read root, so no callback runs until the whole
        // template has been built.
        root.SetName("root");
        return witness;
    };
    SceneObject& root = Instantiate(source, {1, 2, 3}, {}).Object();
    Step();
    EXPECT_THAT(Take(), ElementsAre("root create", "child create", "root start", "child start"));
    // The hidden child isn't counted and wrote no entry, as it was switched off before it could
    // wake.
    EXPECT_EQ(root.FindAllInChildren<Witness>().size(), 2u);

    // Only marks the tree: it stays active until the step, when the whole tree is disabled before
    // any of it is destroyed. After that SetActive can't bring it back.
    root.Destroy();
    EXPECT_TRUE(root.IsActive());
    Step();
    EXPECT_THAT(Take(), ElementsAre("root disable", "child disable", "root destroy", "child destroy"));
    root.SetActive(true);
    EXPECT_FALSE(root.IsActive());
}

TEST_F(LifetimeTest, APoolReusesTheLatestReturnAndEmptiesOldHandles) {
    const auto create = [](Transform& under) -> Component& {
        return under.Object().AddChild("a").AddComponent<Witness>();
    };
    ObjectPool pool{"pool", create, 0, 10};
    Component& first = pool.Take();
    Component& second = pool.Take();
    const Handle<Component> handle{&second};
    second.GetTransform().SetLocalScale(0);
    pool.Return(first);
    pool.Return(second);
    // A second return must be ignored: stored twice, the same object would be handed to two
    // takers.
    pool.Return(second);

    EXPECT_EQ(&pool.Take(), &second);
    EXPECT_EQ(&pool.Take(), &first);
    // The object is in use again, but a handle from before its return stays empty, so an old
    // holder can't reach the new user's object.
    EXPECT_FALSE(handle);
    EXPECT_EQ(second.GetTransform().LocalScale(), Vector3{1});
}

TEST_F(LifetimeTest, AnObjectThatAFullPoolDiscardedStaysOutOfItWhenReturnedAgain) {
    ObjectPool pool{"pool",
                    [](Transform& under) -> Component& { return under.Object().AddChild("a").AddComponent<Witness>(); },
                    0, 1};
    Component& kept = pool.Take();
    Component& discarded = pool.Take();
    pool.Return(kept);
    pool.Return(discarded);
    EXPECT_EQ(&pool.Take(), &kept);
    // The pool holds one, so kept filled it and discarded was destroyed. Taking kept has made room
    // again, and still the discarded one must not get in, or the next taker would hold an object
    // about to go.
    pool.Return(discarded);

    Component& next = pool.Take();
    Step();
    EXPECT_NE(&next, &discarded);
    EXPECT_TRUE(next.Object().IsActive());
}

struct IClock {
    virtual ~IClock() = default;
    Event<> TickEvent;
};

struct Clock final : IClock, FrameListener {
    void OnFrame() override { TickEvent.Raise(); }
};

/// Has a task of its own, and another under an owner that the scope knows nothing about.
struct Saver final : Owner, IDisposable {
    Saver(IClock& clock, IObjectResolver&) {
        clock.TickEvent.Subscribe(this, [this] { ++ticks; });
        StartTask(Sleep("service", 100));
        inner.StartTask(Hold());
    }
    Task<> Hold() {
        // The claim refers to a member, so this coroutine has to be unwound while the Saver's
        // memory still exists.
        const ScopedFlag claim{isHeld};
        co_await Delay(100);
    }
    void Dispose() override { journal.push_back(fmt::format("saved after {}", ticks)); }

    Owner inner;
    int ticks = 0;
    bool isHeld = false;
};

struct Startup final : Component {
    // Called between create and start, as the journal shows, so the Saver and its clock exist
    // before the component starts.
    void Construct(Saver&) { journal.emplace_back("injected"); }
};

struct Scope final : LifetimeScope {
    void Configure(Container& container) override {
        RegisterComponent<Startup>(container);
        container.RegisterEntryPoint<Clock>().As<IClock>();
        container.Register<Saver>();
    }
};

Task<> AwaitTween(Tween tween) {
    const ScopeGuard note{[] { journal.emplace_back("tween waiter left"); }};
    co_await tween;
    journal.emplace_back("tween awaited");
}

TEST_F(LifetimeTest, UnloadingGoesInPhasesAndSparesWhatOutlivesScenes) {
    // Static, so the task that refers to the source can't outlive it, and emplaced anew because a
    // repeated run would find the old one.
    static std::optional<CancellationSource> cancelling;
    cancelling.emplace();
    engine.Scenes().Define("Game", [] {
        SceneObject& root = SceneObject::Create("root");
        root.AddComponent<Scope>();
        root.AddComponent<Startup>();
        root.AddComponent<Witness>().StartTask(Sleep("component", 100));
        // Its kill callback must stay silent: unloading drops the tween without calling back into
        // the scene.
        const Tween tween =
            Tweens::Move(root.GetTransform(), UP, 100).OnKill([] { journal.emplace_back("tween killed"); });
        root.StartTask(AwaitTween(tween));
        root.StartTask(CancelSelf(*cancelling));
    });
    engine.Scenes().Define("Other", [] {});
    SceneObject& lasting = SceneObject::Create("lasting");
    lasting.KeepAcrossScenes();
    lasting.StartTask(Sleep("lasting", 1));

    engine.Scenes().Load("Game");
    Step(2);
    EXPECT_THAT(Take(), ElementsAre("root create", "injected", "root start", "ran on"));

    // Services are disposed of first, while the objects still stand; then the objects are disabled
    // and destroyed; only then are the tasks unwound, with the one that was already cancelled
    // last.
    engine.Scenes().Load("Other");
    Play(2);
    // The tween's waiter and the task that cancelled itself are dropped, never resumed.
    EXPECT_THAT(Take(),
                ElementsAre("saved after 2", "root disable", "root destroy", "component left", "tween waiter left",
                            "service left", "inner left", "outer left", "lasting woke", "lasting left"));
}

// A scene frees all of its objects at once, so a tree lives in one scene, and what leaves it takes all that it needs.
struct SceneBoundsTest : LifetimeTest {
    // The members below are set up before this body runs, so lasting already exists and is kept
    // before the load. The step lets the scene wake and start, and Take throws those entries away.
    SceneBoundsTest() {
        engine.Scenes().Define("Game", [] { SceneObject::Create("scene").AddComponent<Witness>(); });
        engine.Scenes().Define("Other", [] {});
        lasting.AddComponent<Witness>();
        lasting.KeepAcrossScenes();
        engine.Scenes().Load("Game");
        Step();
        scene = engine.Scenes().Active().Roots().front();
        Take();
    }

    void ExpectRefused(SceneObject& child, SceneObject& parent) {
        EXPECT_THAT([&] { child.GetTransform().SetParent(&parent.GetTransform()); },
                    testing::ThrowsMessage<std::logic_error>(testing::HasSubstr("another scene")));
        // A refused move leaves the child as it was; callers pass a root, so that means no parent.
        EXPECT_EQ(child.GetTransform().Parent(), nullptr);
    }

    SceneObject& lasting = SceneObject::Create("lasting");
    SceneObject* scene = nullptr;
};

TEST_F(SceneBoundsTest, AnObjectOfALoadedSceneCantGoUnderALastingOne) {
    // Within its own scene it may go under any other.
    SceneObject& sibling = SceneObject::Create("sibling");
    sibling.GetTransform().SetParent(&scene->GetTransform());
    EXPECT_EQ(sibling.GetTransform().Parent(), &scene->GetTransform());
    SceneObject& object = SceneObject::Create("object");
    object.AddComponent<Witness>();
    ExpectRefused(object, lasting);

    engine.Scenes().Load("Other");
    Step(2);
    // No start is noted for object, since the scene goes before its first frame.
    EXPECT_THAT(Take(),
                ElementsAre("object create", "scene disable", "scene destroy", "object disable", "object destroy"));
    EXPECT_THAT(lasting.FindAllInChildren<Witness>(), ElementsAre(&lasting.GetComponent<Witness>()));
}

TEST_F(SceneBoundsTest, ALastingObjectCantGoUnderOneOfALoadedScene) {
    // Among the lasting objects it may go anywhere.
    SceneObject& child = SceneObject::Create("child");
    child.KeepAcrossScenes();
    child.GetTransform().SetParent(&lasting.GetTransform(), Keep::LocalPose);
    child.GetTransform().SetLocalPosition(UP);
    SceneObject& kept = SceneObject::Create("kept");
    kept.AddComponent<Witness>();
    kept.KeepAcrossScenes();
    ExpectRefused(kept, *scene);

    engine.Scenes().Load("Other");
    Step(2);
    // Made just before the load, kept outlives the scene and starts after it has gone.
    EXPECT_THAT(Take(), ElementsAre("kept create", "scene disable", "scene destroy", "kept start"));
    EXPECT_EQ(child.GetTransform().Position(), UP);
    EXPECT_EQ(kept.GetTransform().Position(), Vector3{});
    EXPECT_TRUE(kept.IsActive());
}

TEST_F(SceneBoundsTest, WhatGoesUnderADestroyedObjectGoesWithIt) {
    scene->Destroy();
    Step();
    SceneObject& moved = SceneObject::Create("moved");
    moved.AddComponent<Witness>();
    // The destroyed parent can still be used, as its memory lasts as long as the scene.
    moved.GetTransform().SetParent(&scene->GetTransform());
    // Made under an inactive object, it never wakes, and so it is destroyed without an entry;
    // moved had woken as a root, so it has all of its own.
    SceneObject& added = scene->AddChild("added");
    added.AddComponent<Witness>();
    Step();
    EXPECT_TRUE(moved.IsDestroyed());
    EXPECT_TRUE(added.IsDestroyed());
    // One that goes under it as the scene ends is not left behind, to be called once its memory has gone.
    SceneObject& late = SceneObject::Create("late");
    late.AddComponent<Witness>();
    late.GetTransform().SetParent(&scene->GetTransform());
    engine.Scenes().Load("Other");
    Step(2);
    EXPECT_THAT(Take(), ElementsAre("scene disable", "scene destroy", "moved create", "moved disable", "moved destroy",
                                    "late create", "late disable", "late destroy"));
}

/// Counts the frames that it is called in.
struct Ticker final : Component {
    void OnFrame() override { ++frames; }
    int frames = 0;
};

/// As it is destroyed, it makes a child of the object it is on, or of `under`, that ticks.
struct Breeder final : Component {
    explicit Breeder(SceneObject* under = nullptr) : _under(under) {}
    void OnDestroy() override {
        SceneObject& born = (_under ? *_under : Object()).AddChild("born");
        born.AddComponent<Witness>();
        ticker = &born.AddComponent<Ticker>();
    }
    SceneObject* _under;
    Ticker* ticker = nullptr;
};

// A child made by a destruction callback, under any member of the tree being destroyed, goes with the tree: left
// behind, it would be called after its scene's memory had gone.
TEST_F(SceneBoundsTest, WhatADestructionCallbackMakesInTheTreeGoesWithIt) {
    enum class Where { OnTheRootUnderIt, OnALeafUnderIt, OnTheRootUnderALeaf };
    // The leaf is two levels down. The cases cover a parent that is itself in its destruction
    // callback, at the top or the bottom of the tree, and one further down than the object whose
    // callback runs.
    for (const Where where : {Where::OnTheRootUnderIt, Where::OnALeafUnderIt, Where::OnTheRootUnderALeaf}) {
        SCOPED_TRACE(static_cast<int>(where));
        SceneObject& root = SceneObject::Create("root");
        SceneObject& leaf = root.AddChild("middle").AddChild("leaf");
        Breeder& breeder = where == Where::OnALeafUnderIt     ? leaf.AddComponent<Breeder>()
                           : where == Where::OnTheRootUnderIt ? root.AddComponent<Breeder>()
                                                              : root.AddComponent<Breeder>(&leaf);
        Step();
        root.Destroy();
        Step();
        ASSERT_NE(breeder.ticker, nullptr);
        EXPECT_TRUE(breeder.ticker->Object().IsDestroyed());
        EXPECT_EQ(breeder.ticker->frames, 0);
        // The scene's memory goes, and the frames that follow must not reach into it.
        engine.Scenes().Load(where == Where::OnALeafUnderIt ? "Other" : "Game");
        Step(2);
    }
}

TEST_F(SceneBoundsTest, AnObjectKeptWhileItsSceneIsBuiltWakesWithTheScene) {
    static SceneObject* kept = nullptr;
    engine.Scenes().Define("Keeping", [] {
        SceneObject::Create("own").AddComponent<Witness>();
        kept = &SceneObject::Create("kept");
        kept->AddComponent<Witness>();
        // Called while the scene is still being built, before either object has woken; both wake
        // and start in the order of their making.
        kept->KeepAcrossScenes();
    });
    engine.Scenes().Load("Keeping");
    Step();
    engine.Scenes().Load("Other");
    Step();
    EXPECT_TRUE(kept->IsActive());
    EXPECT_THAT(Take(), ElementsAre("scene disable", "scene destroy", "own create", "kept create", "own start",
                                    "kept start", "own disable", "own destroy"));
}

TEST_F(SceneBoundsTest, AKeptObjectKeepsTheTasksAndTweensThatItStartedBefore) {
    SceneObject& kept = SceneObject::Create("kept");
    kept.StartTask(Sleep("task", 1));
    Tweens::Move(kept.GetTransform(), UP, 1);
    // Comes after the task and the tween have begun: they must move with the object, or the load
    // would end both.
    kept.KeepAcrossScenes();
    engine.Scenes().Load("Other");
    Play(2);
    EXPECT_THAT(Take(), ElementsAre("scene disable", "scene destroy", "task woke", "task left"));
    EXPECT_EQ(kept.GetTransform().Position(), UP);
}

struct Egg;
struct Hen {
    explicit Hen(Egg&) {}
};
struct Egg {
    explicit Egg(Hen&) {}
};

TEST(Container, ReportsMissingAndCircularServices) {
    Container container;
    container.Register<Hen>();
    EXPECT_THAT([&] { container.Resolve<Hen>(); }, testing::ThrowsMessage<std::logic_error>(testing::HasSubstr("Egg")));
    // The failed Resolve must leave the container fit for use, as the missing Egg is now added and
    // the circle shows.
    container.Register<Egg>();
    EXPECT_THAT([&] { container.Resolve<Hen>(); },
                testing::ThrowsMessage<std::logic_error>(testing::HasSubstr("depends on itself")));
}

} // namespace
} // namespace fenceline
