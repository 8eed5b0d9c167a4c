#include "Engine/Scene/SceneHeap.h"

#include <algorithm>
#include <cstdlib>
#include <sanitizer/asan_interface.h>
#include <sys/mman.h>
#include <utility>

namespace fenceline {
namespace {

std::size_t RoundUp(std::size_t bytes, std::size_t step) { return (bytes + step - 1) / step * step; }

} // namespace

SceneHeap::~SceneHeap() {
    // A sanitized build marks what it frees as freed, whatever was marked on it before.
    for (void* page : _pages)
        std::free(page);
}

void* SceneHeap::Allocate(std::size_t bytes) {
    const std::size_t size = RoundUp(std::max<std::size_t>(bytes, 1), ALIGNMENT);
    const auto takePage = [this](std::size_t pageBytes) {
        void* page = std::aligned_alloc(PAGE, pageBytes);
        if (!page)
            throw std::bad_alloc{};
        _reserved += pageBytes;
        // Only advice: where the system has no large pages the small ones serve as before. A scene of a few objects,
        // such as the loading screen's, fills little of its first page, which a large page would hold all of.
        if (!_pages.empty() || pageBytes > PAGE)
            madvise(page, pageBytes, MADV_HUGEPAGE);
        _pages.push_back(page);
        // Nothing on it may be touched before it is handed out.
        ASAN_POISON_MEMORY_REGION(page, pageBytes);
        return static_cast<std::byte*>(page);
    };

    std::byte* block = nullptr;
    if (size > PAGE) {
        block = takePage(RoundUp(size, PAGE));
    } else {
        if (_end - _next < static_cast<std::ptrdiff_t>(size)) {
            // The rest of the old page, less than a block, is left unused.
            _next = takePage(PAGE);
            _end = _next + PAGE;
        }
        block = std::exchange(_next, _next + size);
    }
    ASAN_UNPOISON_MEMORY_REGION(block, bytes);
    return block;
}

void SceneHeap::Forget([[maybe_unused]] void* block, [[maybe_unused]] std::size_t bytes) {
    ASAN_POISON_MEMORY_REGION(block, bytes);
}

void SceneHeap::Adopt(SceneHeap& other) {
    _pages.insert(_pages.end(), other._pages.begin(), other._pages.end());
    _reserved += std::exchange(other._reserved, 0);
    other._pages.clear();
    other._next = other._end = nullptr;
}

} // namespace fenceline
