#pragma once
// Index types shared by every part of the in-memory library projection.

#include <cstdint>

namespace zyv::library {

/// A track's id in library.db (`tracks.id`).
using TrackId = std::int64_t;
/// A row's position in the projection's columns; valid only for the projection
/// it came from.
using RowIndex = std::uint32_t;
/// Position of an entry in one string pool.
using PoolId = std::uint32_t;

}  // namespace zyv::library
