#pragma once

#include <cstddef>
#include <new>
#include <vector>

namespace fenceline {

/// Where a scene's objects and their components live. A battle reads a few thousand of them every frame, so they are
/// packed in the order they are made, an object's parts beside one another, on large pages of memory: spread thinly
/// over the ordinary heap's small pages, a horde spends more time finding its memory than using it. Nothing is freed
/// before the heap goes, with its scene, and then all of it at once. It is only used on the game's thread.
class SceneHeap {
public:
    /// Of every block, which is as much as an ordinary `new` promises.
    static constexpr std::size_t ALIGNMENT = alignof(std::max_align_t);
    /// The size of a large page, which is also how much is taken from the system at a time.
    static constexpr std::size_t PAGE = std::size_t{2} << 20;

    SceneHeap() = default;
    SceneHeap(const SceneHeap&) = delete;
    SceneHeap& operator=(const SceneHeap&) = delete;
    ~SceneHeap();

    /// The block after the last one, on a new page when it doesn't fit. One larger than a page has a page of its own.
    void* Allocate(std::size_t bytes);
    /// A block that is done with keeps its memory until the heap goes. A sanitized build marks it unusable, so that a
    /// use after `delete` is still caught.
    static void Forget(void* block, std::size_t bytes);
    /// Takes over the other heap's pages, which then last as long as this one. The other goes on with new pages.
    void Adopt(SceneHeap& other);
    /// Bytes taken from the system.
    std::size_t Reserved() const { return _reserved; }

private:
    std::byte* _next = nullptr; ///< The unused rest of the newest page.
    std::byte* _end = nullptr;
    std::vector<void*> _pages;
    std::size_t _reserved = 0;
};

/// The heap aligns no further than `ALIGNMENT`, so a type that needs more can't live in it.
template <class T>
concept FitsSceneHeap = alignof(T) <= SceneHeap::ALIGNMENT;

/// A base for what lives in a scene heap: `new (heap) T{...}`.
struct InSceneHeap {
    static void* operator new(std::size_t bytes, SceneHeap& heap) { return heap.Allocate(bytes); }
    static void operator delete(void* block, std::size_t bytes) { SceneHeap::Forget(block, bytes); }
    /// Only when a constructor throws: the block stays unused until the heap goes.
    static void operator delete(void*, SceneHeap&) {}
    /// Everything here belongs to a scene.
    static void* operator new(std::size_t bytes) = delete;
    /// A type aligned over `ALIGNMENT` asks for these forms first, and without them it would quietly get the ones that
    /// align less. So it doesn't compile.
    static void* operator new(std::size_t bytes, std::align_val_t alignment) = delete;
    static void* operator new(std::size_t bytes, std::align_val_t alignment, SceneHeap& heap) = delete;
};

} // namespace fenceline
