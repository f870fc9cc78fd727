#pragma once
// A per-thread cache of freed heap blocks for worker loops that allocate and
// free many small blocks per item (tag parsing allocates hundreds per file).
//
// The program caps malloc at a few arenas, so a pool of workers shares each
// arena's lock; glibc's own per-thread cache keeps only seven blocks of a
// size, and a burst of allocations beyond that takes the shared lock on
// every call. While a `BlockCacheScope` is alive on a thread, blocks the
// thread frees through `operator delete` are kept in the thread's own cache
// and serve its next `operator new` of the same size class. The cache
// outlives the scope, so a worker entering one scope per item keeps its
// blocks from item to item; `release_block_caches` (at the end of the work)
// and the thread's end hand them back to free().
//
// Kept blocks stay ordinary malloc blocks: one allocated inside a scope and
// freed on another thread, or outside any scope, goes to free() as usual, and
// a block is only ever served for a request it is large enough for (judged
// by malloc_usable_size). Under address or thread sanitizers operator new is
// not replaced and scopes do nothing.

#include <cstddef>

namespace zyv::base {

class BlockCacheScope {
public:
    BlockCacheScope() noexcept;
    ~BlockCacheScope();
    BlockCacheScope(const BlockCacheScope&) = delete;
    BlockCacheScope& operator=(const BlockCacheScope&) = delete;
};

/// Hands back to free() the blocks every thread keeps, except those of
/// threads inside a scope right now. Any thread; takes a lock per cache.
void release_block_caches() noexcept;

/// Most bytes one thread keeps; blocks freed beyond it go to free().
inline constexpr std::size_t kBlockCacheBytes = std::size_t{1} << 20;
/// Larger blocks are never kept.
inline constexpr std::size_t kBlockCacheLargest = std::size_t{64} << 10;

/// Usable bytes of the blocks the calling thread keeps now.
std::size_t cached_block_bytes() noexcept;

/// False in builds where operator new is left alone (sanitizers).
bool block_cache_enabled() noexcept;

}  // namespace zyv::base
