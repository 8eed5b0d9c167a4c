#pragma once

#include <array>
#include <cstddef>
#include <mutex>
#include <new>
#include <vector>

namespace fenceline {

/// Where scene objects and their components live. A battle reads a few thousand of them every frame, so they are packed
/// in the order they are made, an object's parts beside one another, on large pages of memory: spread thinly over the
/// ordinary heap's small pages, a horde spends more time finding its memory than using it. A freed block is kept for the
/// next block of its size, and nothing goes back to the system before the heap ends.
class SceneHeap {
public:
    /// Larger blocks come from the ordinary heap.
    static constexpr std::size_t LARGEST = 2048;
    /// Of every block, which is as much as an ordinary `new` promises.
    static constexpr std::size_t ALIGNMENT = alignof(std::max_align_t);
    /// The size of a large page, which is also how much is taken from the system at a time.
    static constexpr std::size_t PAGE = std::size_t{2} << 20;

    SceneHeap() = default;
    SceneHeap(const SceneHeap&) = delete;
    SceneHeap& operator=(const SceneHeap&) = delete;
    ~SceneHeap();

    /// For the `operator new` and `operator delete` of what lives here. A sanitized build uses the ordinary heap
    /// instead, so that a block used after it is freed is still caught.
    static void* New(std::size_t bytes);
    static void Delete(void* block, std::size_t bytes);

    /// `bytes` must be given again, the same, to free the block.
    void* Allocate(std::size_t bytes);
    void Free(void* block, std::size_t bytes);
    /// Bytes taken from the system for blocks up to `LARGEST`.
    std::size_t Reserved() const;

private:
    struct FreeBlock {
        FreeBlock* next;
    };

    static std::size_t SizeClass(std::size_t bytes) { return (bytes + ALIGNMENT - 1) / ALIGNMENT; }

    mutable std::mutex _mutex; ///< Objects are made on the game's thread, but nothing here relies on it.
    std::array<FreeBlock*, LARGEST / ALIGNMENT + 1> _free{};
    std::byte* _next = nullptr; ///< The unused rest of the newest page.
    std::byte* _end = nullptr;
    std::vector<void*> _pages;
};

/// A base for what lives in the scene heap.
struct InSceneHeap {
    static void* operator new(std::size_t bytes) { return SceneHeap::New(bytes); }
    static void operator delete(void* block, std::size_t bytes) { SceneHeap::Delete(block, bytes); }
    /// The heap aligns no further than `ALIGNMENT`, so a type that needs more doesn't compile.
    static void* operator new(std::size_t bytes, std::align_val_t alignment) = delete;
};

} // namespace fenceline
