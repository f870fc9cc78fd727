#include "base/block_cache.h"

#include <malloc.h>

#include <algorithm>
#include <cstdlib>
#include <mutex>
#include <new>
#include <vector>

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define ZYV_BLOCK_CACHE 0
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer) || \
    __has_feature(memory_sanitizer)
#define ZYV_BLOCK_CACHE 0
#endif
#endif
#ifndef ZYV_BLOCK_CACHE
#define ZYV_BLOCK_CACHE 1
#endif

namespace zyv::base {

#if ZYV_BLOCK_CACHE

namespace {

// glibc's chunk arithmetic: a request of n bytes takes a chunk of n plus one
// header word, rounded up to two words, at least four words; the block's
// usable size is its chunk less the header. Small blocks are kept by chunk
// size, as glibc's own per-thread bins are, so a freed block serves exactly
// the requests malloc would have served from a chunk of its size.
constexpr std::size_t kHeader = sizeof(std::size_t);
constexpr std::size_t kAlign = 2 * sizeof(std::size_t);
constexpr std::size_t kMinChunk = 4 * sizeof(std::size_t);
constexpr std::size_t kSmallClasses = 64;
constexpr std::size_t kLargestSmallChunk = kMinChunk + (kSmallClasses - 1) * kAlign;
// Larger blocks (read buffers and the like) are few per item: a short list,
// searched for the smallest block that fits without wasting half of it.
constexpr std::size_t kLargeSlots = 32;

struct FreeBlock {
    FreeBlock* next;
};

struct ThreadCache {
    unsigned depth;
    bool registered;
    // Held by the owner while it is inside a scope, and by a release from
    // another thread while it empties the cache.
    std::mutex lock;
    std::size_t bytes;
    FreeBlock* small[kSmallClasses];
    void* large[kLargeSlots];
    std::size_t large_usable[kLargeSlots];
};

// Constant-initialised: operator new may reach it at any moment of a
// thread's life, before its dynamic thread-locals exist and after they died.
constinit thread_local ThreadCache tl_cache{};

// The caches of living threads, for release_block_caches.
constinit std::mutex registry_lock;
std::vector<ThreadCache*>* registry = nullptr;  // under registry_lock; never freed

std::size_t chunk_for_request(std::size_t n) noexcept {
    const std::size_t chunk = (n + kHeader + kAlign - 1) & ~(kAlign - 1);
    return chunk < kMinChunk ? kMinChunk : chunk;
}

void* take(ThreadCache& c, std::size_t n) noexcept {
    if (n > kBlockCacheLargest) return nullptr;
    const std::size_t chunk = chunk_for_request(n);
    if (chunk <= kLargestSmallChunk) {
        FreeBlock*& head = c.small[(chunk - kMinChunk) / kAlign];
        FreeBlock* b = head;
        if (b == nullptr) return nullptr;
        head = b->next;
        c.bytes -= chunk - kHeader;
        return b;
    }
    std::size_t best = kLargeSlots;
    for (std::size_t i = 0; i < kLargeSlots; ++i) {
        const std::size_t usable = c.large_usable[i];
        if (c.large[i] == nullptr || usable < n || usable / 2 > n) continue;
        if (best == kLargeSlots || usable < c.large_usable[best]) best = i;
    }
    if (best == kLargeSlots) return nullptr;
    void* p = c.large[best];
    c.large[best] = nullptr;
    c.bytes -= c.large_usable[best];
    return p;
}

bool keep(ThreadCache& c, void* p) noexcept {
    const std::size_t usable = malloc_usable_size(p);
    if (usable > kBlockCacheLargest || c.bytes + usable > kBlockCacheBytes) return false;
    const std::size_t chunk = usable + kHeader;
    if (chunk <= kLargestSmallChunk) {
        if (chunk < kMinChunk || chunk % kAlign != 0) return false;  // not an arena chunk
        auto* b = static_cast<FreeBlock*>(p);
        FreeBlock*& head = c.small[(chunk - kMinChunk) / kAlign];
        b->next = head;
        head = b;
        c.bytes += usable;
        return true;
    }
    for (std::size_t i = 0; i < kLargeSlots; ++i) {
        if (c.large[i] != nullptr) continue;
        c.large[i] = p;
        c.large_usable[i] = usable;
        c.bytes += usable;
        return true;
    }
    return false;
}

void flush(ThreadCache& c) noexcept {
    for (FreeBlock*& head : c.small) {
        while (head != nullptr) {
            FreeBlock* b = head;
            head = b->next;
            std::free(b);
        }
    }
    for (void*& p : c.large) {
        std::free(p);
        p = nullptr;
    }
    c.bytes = 0;
}

// Takes the thread's cache out of the registry and empties it when the
// thread ends; set up at the thread's first scope.
struct ExitHook {
    ~ExitHook() {
        std::lock_guard guard(registry_lock);
        if (registry != nullptr) std::erase(*registry, &tl_cache);
        std::lock_guard own(tl_cache.lock);
        flush(tl_cache);
    }
};

void register_thread() {
    static thread_local ExitHook hook;  // first, so a registered cache always has one
    (void)hook;
    std::lock_guard guard(registry_lock);
    if (registry == nullptr) registry = new std::vector<ThreadCache*>();
    registry->push_back(&tl_cache);
    tl_cache.registered = true;
}

}  // namespace

namespace detail {

void* cached_allocate(std::size_t n) {
    if (tl_cache.depth != 0 && tl_cache.registered)
        if (void* p = take(tl_cache, n)) return p;
    if (n == 0) n = 1;
    for (;;) {
        if (void* p = std::malloc(n)) return p;
        std::new_handler handler = std::get_new_handler();
        if (handler == nullptr) throw std::bad_alloc();
        handler();
    }
}

void cached_release(void* p) noexcept {
    if (p == nullptr) return;
    ThreadCache& c = tl_cache;
    if (c.depth != 0 && c.registered && keep(c, p)) return;
    std::free(p);
}

}  // namespace detail

BlockCacheScope::BlockCacheScope() noexcept {
    if (tl_cache.depth++ != 0) return;
    if (!tl_cache.registered) {
        try {
            register_thread();
        } catch (...) {
            return;  // not registered: this scope keeps nothing
        }
    }
    tl_cache.lock.lock();
}

BlockCacheScope::~BlockCacheScope() {
    if (--tl_cache.depth == 0 && tl_cache.registered) tl_cache.lock.unlock();
}

void release_block_caches() noexcept {
    std::lock_guard guard(registry_lock);
    if (registry == nullptr) return;
    for (ThreadCache* c : *registry) {
        if (c == &tl_cache && tl_cache.depth != 0) continue;  // the caller's own scope
        if (!c->lock.try_lock()) continue;                    // its thread is inside a scope
        flush(*c);
        c->lock.unlock();
    }
}

std::size_t cached_block_bytes() noexcept {
    return tl_cache.bytes;
}

bool block_cache_enabled() noexcept {
    return true;
}

#else

BlockCacheScope::BlockCacheScope() noexcept = default;
BlockCacheScope::~BlockCacheScope() = default;
void release_block_caches() noexcept {}

std::size_t cached_block_bytes() noexcept {
    return 0;
}

bool block_cache_enabled() noexcept {
    return false;
}

#endif

}  // namespace zyv::base

#if ZYV_BLOCK_CACHE

// The replaceable allocation functions of every binary that uses the cache.
// Aligned forms keep the library's own, which pair with each other.
void* operator new(std::size_t n) {
    return zyv::base::detail::cached_allocate(n);
}
void* operator new[](std::size_t n) {
    return zyv::base::detail::cached_allocate(n);
}
void* operator new(std::size_t n, const std::nothrow_t&) noexcept {
    try {
        return zyv::base::detail::cached_allocate(n);
    } catch (...) {
        return nullptr;
    }
}
void* operator new[](std::size_t n, const std::nothrow_t&) noexcept {
    try {
        return zyv::base::detail::cached_allocate(n);
    } catch (...) {
        return nullptr;
    }
}
void operator delete(void* p) noexcept {
    zyv::base::detail::cached_release(p);
}
void operator delete[](void* p) noexcept {
    zyv::base::detail::cached_release(p);
}
void operator delete(void* p, std::size_t) noexcept {
    zyv::base::detail::cached_release(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    zyv::base::detail::cached_release(p);
}
void operator delete(void* p, const std::nothrow_t&) noexcept {
    zyv::base::detail::cached_release(p);
}
void operator delete[](void* p, const std::nothrow_t&) noexcept {
    zyv::base::detail::cached_release(p);
}

#endif
