/*
 * Checks where a SceneHeap puts its blocks, how long its pages last and which types may be made in
 * it, first on bare heaps and then through scenes that an engine loads and unloads. The packing
 * checks compare addresses with the distance that `Spaced` works out, so a change to the heap's
 * rounding must be matched there. Whether memory is given up is read from AddressSanitizer's
 * marks, which only a sanitized build has.
 */
#include "Engine/Scene/SceneHeap.h"
#include "Support/EngineTest.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstring>
#include <sanitizer/asan_interface.h>

namespace fenceline {
namespace {

#if __has_feature(address_sanitizer)
constexpr bool IS_SANITIZED = true;
bool IsPoisoned(const void* memory) { return __asan_address_is_poisoned(memory) != 0; }
#else
constexpr bool IS_SANITIZED = false;
// Without the sanitizer nothing counts as poisoned: expecting false then passes by itself, but
// expecting true would fail, so it has to stand behind `IS_SANITIZED`.
bool IsPoisoned(const void*) { return false; }
#endif

struct Block {
    std::byte* memory;
    std::size_t bytes;
};

constexpr std::array<std::size_t, 8> SIZES{1, 15, 16, 17, 100, 323, 1000, 2049};

// Neighbouring blocks get different marks, 1, 8, 15 and so on, and as 7 is odd a mark comes back
// only after 256 blocks.
std::byte Mark(std::size_t i) { return static_cast<std::byte>(i * 7 + 1); }

std::uintptr_t Address(const void* memory) { return reinterpret_cast<std::uintptr_t>(memory); }

// The distance from a block to the next on the same page. Even zero bytes take one unit; with an
// alignment of 16, 16 stays 16 and 17 becomes 32.
std::size_t Spaced(std::size_t bytes) {
    return (std::max<std::size_t>(bytes, 1) + SceneHeap::ALIGNMENT - 1) / SceneHeap::ALIGNMENT * SceneHeap::ALIGNMENT;
}

TEST(SceneHeap, BlocksArePackedAlignedAndKeepWhatIsWritten) {
    SceneHeap heap;
    std::vector<Block> blocks;
    int newPages = 0;
    // Enough to fill more than one page, with sizes on both sides of each rounding, and one larger than a page.
    for (int round = 0; round < 650; ++round)
        for (const std::size_t bytes : SIZES) {
            auto* memory = static_cast<std::byte*>(heap.Allocate(bytes));
            if (!blocks.empty() && Address(memory) != Address(blocks.back().memory) + Spaced(blocks.back().bytes))
                ++newPages;
            std::memset(memory, static_cast<int>(Mark(blocks.size())), bytes);
            blocks.push_back({memory, bytes});
        }
    auto* large = static_cast<std::byte*>(heap.Allocate(SceneHeap::PAGE + 1));
    std::memset(large, 1, SceneHeap::PAGE + 1);

    for (std::size_t i = 0; i < blocks.size(); ++i) {
        const auto [memory, bytes] = blocks[i];
        ASSERT_EQ(Address(memory) % SceneHeap::ALIGNMENT, 0U) << bytes << " bytes";
        for (std::size_t at = 0; at < bytes; ++at)
            ASSERT_EQ(memory[at], Mark(i)) << "block " << i << " of " << bytes << " bytes, overwritten at " << at;
    }
    EXPECT_EQ(newPages, 1);
    // Two pages hold the small blocks, and PAGE + 1 bytes need two more.
    EXPECT_EQ(heap.Reserved(), 4 * SceneHeap::PAGE);
    // The large one takes nothing from the page in use.
    EXPECT_EQ(Address(heap.Allocate(1)), Address(blocks.back().memory) + Spaced(blocks.back().bytes));
}

TEST(SceneHeap, AdoptedPagesOutliveTheHeapThatMadeThem) {
    SceneHeap lasting;
    int* kept = nullptr;
    {
        SceneHeap scene;
        kept = new (scene.Allocate(sizeof(int))) int{7};
        lasting.Adopt(scene);
        EXPECT_EQ(scene.Reserved(), 0U);
        // It goes on, on a page of its own.
        EXPECT_NE(scene.Allocate(sizeof(int)), nullptr);
    }
    // Only the page made before `Adopt` counts here; the one that `scene` took afterwards went
    // with it.
    EXPECT_EQ(lasting.Reserved(), SceneHeap::PAGE);
    *kept += 1;
    EXPECT_EQ(*kept, 8);
}

TEST(SceneHeap, TheSanitizerSeesWhatIsNotHandedOutOrIsForgotten) {
    if (!IS_SANITIZED)
        GTEST_SKIP() << "only a sanitized build marks memory";
    SceneHeap heap;
    auto* block = static_cast<std::byte*>(heap.Allocate(24));
    EXPECT_FALSE(IsPoisoned(block));
    EXPECT_FALSE(IsPoisoned(block + 23));
    // The marks follow the bytes asked for, so padding up to the next block is out of bounds too.
    EXPECT_TRUE(IsPoisoned(block + 24));
    EXPECT_TRUE(IsPoisoned(block + SceneHeap::PAGE / 2));
    SceneHeap::Forget(block, 24);
    EXPECT_TRUE(IsPoisoned(block));
}

struct Part final : Component {
    std::array<int, 5> fields{};
};

// The heap aligns no further than an ordinary `new`, so a type that needs more must not be made in it.
struct alignas(64) Wide final : Component {
    std::array<int, 5> fields{};
};

// As `T` is a template parameter, a refused `new` makes this false instead of stopping the build,
// so a refusal can be asserted.
template <class T>
concept MadeInHeap = requires(SceneHeap& heap) { new (heap) T; };
template <class T>
concept Addable = requires(SceneObject& object) { object.AddComponent<T>(); };

static_assert(MadeInHeap<Part> && Addable<Part>);
static_assert(!MadeInHeap<Wide> && !Addable<Wide>);

using SceneHeapTest = EngineTest;

// Every location is one scene, so the fifth is packed like the first, and what was freed is gone.
TEST_F(SceneHeapTest, EveryScenePacksItsObjectsAndFreesThemWhenItUnloads) {
    static std::vector<const void*> made;
    engine.Scenes().Define("Location", [] {
        made.clear();
        for (int i = 0; i < 50; ++i) {
            SceneObject& object = SceneObject::Create("object");
            made.push_back(&object);
            made.push_back(&object.AddComponent<Part>());
        }
    });
    engine.Scenes().Define("Other", [] { SceneObject::Create("object").AddComponent<Part>(); });

    const auto isPacked = [] {
        // Objects and parts alternate, so an odd index holds a part and follows an object: made[1]
        // lies one spaced SceneObject after made[0].
        for (std::size_t i = 1; i < made.size(); ++i)
            if (Address(made[i]) != Address(made[i - 1]) + Spaced(i % 2 ? sizeof(SceneObject) : sizeof(Part)))
                return false;
        return true;
    };
    for (const char* name : {"Location", "Other", "Location"}) {
        engine.Scenes().Load(name);
        Step();
    }
    EXPECT_TRUE(isPacked());

    // A copy, because building "Location" again clears `made`.
    const std::vector<const void*> unloaded = made;
    engine.Scenes().Load("Other");
    Step();
    if (IS_SANITIZED)
        for (const void* memory : unloaded)
            ASSERT_TRUE(IsPoisoned(memory));

    // What outlives its scene keeps the memory that it was made in.
    SceneObject& lasting = SceneObject::Create("lasting");
    Part& lastingPart = lasting.AddComponent<Part>();
    lasting.KeepAcrossScenes();
    engine.Scenes().Load("Location");
    Step();
    // The last of the fields is checked, so that the whole part must have been kept.
    EXPECT_FALSE(IsPoisoned(&lastingPart.fields[4]));
    EXPECT_EQ(lastingPart.fields[4], 0);
}

} // namespace
} // namespace fenceline
