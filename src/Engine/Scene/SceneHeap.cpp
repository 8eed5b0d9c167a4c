#include "Engine/Scene/SceneHeap.h"

#include <cstdlib>
#include <new>
#include <sys/mman.h>
#include <utility>

namespace fenceline {
namespace {

#if __has_feature(address_sanitizer)
constexpr bool IS_SANITIZED = true;
#else
constexpr bool IS_SANITIZED = false;
#endif

/// Made on first use and never destroyed, since objects may still be freed while the program ends.
SceneHeap& Shared() {
    static SceneHeap& heap = *new SceneHeap;
    return heap;
}

} // namespace

SceneHeap::~SceneHeap() {
    for (void* page : _pages)
        std::free(page);
}

void* SceneHeap::New(std::size_t bytes) { return IS_SANITIZED ? ::operator new(bytes) : Shared().Allocate(bytes); }

void SceneHeap::Delete(void* block, std::size_t bytes) {
    if (IS_SANITIZED)
        ::operator delete(block, bytes);
    else
        Shared().Free(block, bytes);
}

void* SceneHeap::Allocate(std::size_t bytes) {
    if (bytes > LARGEST)
        return ::operator new(bytes);
    const std::size_t size = SizeClass(bytes);
    const std::scoped_lock lock{_mutex};
    if (FreeBlock* block = _free[size]) {
        _free[size] = block->next;
        return block;
    }
    if (_end - _next < static_cast<std::ptrdiff_t>(size * ALIGNMENT)) {
        // The rest of the old page, never more than a block, is left unused.
        void* page = std::aligned_alloc(PAGE, PAGE);
        if (!page)
            throw std::bad_alloc{};
        _pages.push_back(page);
        // Only advice: where the system has no large pages the small ones serve as before.
        madvise(page, PAGE, MADV_HUGEPAGE);
        _next = static_cast<std::byte*>(page);
        _end = _next + PAGE;
    }
    return std::exchange(_next, _next + size * ALIGNMENT);
}

void SceneHeap::Free(void* block, std::size_t bytes) {
    if (!block)
        return;
    if (bytes > LARGEST) {
        ::operator delete(block, bytes);
        return;
    }
    const std::size_t size = SizeClass(bytes);
    const std::scoped_lock lock{_mutex};
    _free[size] = new (block) FreeBlock{_free[size]};
}

std::size_t SceneHeap::Reserved() const {
    const std::scoped_lock lock{_mutex};
    return _pages.size() * PAGE;
}

} // namespace fenceline
