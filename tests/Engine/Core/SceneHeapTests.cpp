#include "Engine/Scene/SceneHeap.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstring>

namespace fenceline {
namespace {

struct Block {
    std::byte* memory;
    std::size_t bytes;
};

constexpr std::array<std::size_t, 9> SIZES{1, 15, 16, 17, 100, 323, 1000, SceneHeap::LARGEST, SceneHeap::LARGEST + 1};

std::byte Mark(std::size_t i) { return static_cast<std::byte>(i * 7 + 1); }

TEST(SceneHeap, BlocksOfEverySizeAreAlignedApartAndKeepWhatIsWritten) {
    SceneHeap heap;
    std::vector<Block> blocks;
    // Enough to fill more than one page, with sizes on both sides of each rounding and of the largest kept here.
    for (int round = 0; round < 650; ++round)
        for (const std::size_t bytes : SIZES) {
            auto* memory = static_cast<std::byte*>(heap.Allocate(bytes));
            std::memset(memory, static_cast<int>(Mark(blocks.size())), bytes);
            blocks.push_back({memory, bytes});
        }

    for (std::size_t i = 0; i < blocks.size(); ++i) {
        const auto [memory, bytes] = blocks[i];
        ASSERT_EQ(reinterpret_cast<std::uintptr_t>(memory) % SceneHeap::ALIGNMENT, 0U) << bytes << " bytes";
        for (std::size_t at = 0; at < bytes; ++at)
            ASSERT_EQ(memory[at], Mark(i)) << "block " << i << " of " << bytes << " bytes, overwritten at " << at;
    }
    EXPECT_EQ(heap.Reserved(), 2 * SceneHeap::PAGE);
    for (const auto [memory, bytes] : blocks)
        heap.Free(memory, bytes);
}

TEST(SceneHeap, AFreedBlockServesOnlyTheNextOfItsSize) {
    SceneHeap heap;
    void* first = heap.Allocate(40);
    void* second = heap.Allocate(40);
    heap.Free(first, 40);
    heap.Free(second, 40);

    void* other = heap.Allocate(100);
    EXPECT_NE(other, first);
    EXPECT_NE(other, second);
    // Newest freed first, and any size that rounds the same way will do.
    EXPECT_EQ(heap.Allocate(33), second);
    EXPECT_EQ(heap.Allocate(48), first);
    EXPECT_NE(heap.Allocate(40), first);
    EXPECT_EQ(heap.Reserved(), SceneHeap::PAGE);

    // Freeing nothing is harmless, as it is for `delete`.
    heap.Free(nullptr, 40);
    EXPECT_NE(heap.Allocate(40), nullptr);
}

} // namespace
} // namespace fenceline
