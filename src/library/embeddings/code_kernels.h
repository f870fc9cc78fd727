#pragma once
// The inner loops of similarity ranking: reading stored vectors in place,
// standardising them, and dot products of 8-bit codes. Each has a plain
// form and, on x86-64, wider forms chosen once at run time from what the
// processor supports; every form gives bit-for-bit the plain form's result,
// so a corpus or a score never depends on the machine it was made on.
//
// Float input is the raw little-endian bytes of a stored vector (a blob
// read in place), with no alignment asked of it.

#include <cstddef>
#include <cstdint>
#include <span>

namespace zyv::library::kernels {

/// A set of loop forms. `plain` runs everywhere.
enum class Level { plain, sse2, avx2 };

/// The widest level this processor runs (decided once, any thread).
Level best_level() noexcept;
/// Every level this processor runs, plainest first (for tests and benchmarks).
std::span<const Level> supported_levels() noexcept;

/// sum[k] += x_k and squares[k] += x_k² for k < n, in doubles, x being the
/// n floats at `bytes`.
void accumulate(const std::uint8_t* bytes, std::size_t n, double* sum, double* squares,
                Level level = best_level()) noexcept;

/// Whether none of the n floats at `bytes` is a NaN or an infinity.
bool finite_bytes(const std::uint8_t* bytes, std::size_t n, Level level = best_level()) noexcept;

/// Standardises the n floats at `bytes` into z: clamp((x_k − mean_k) ×
/// inv_dev_k, −4, 4) in floats, a NaN left as it is. Returns false, with z
/// unspecified, when some x_k is a NaN or an infinity. `peak` receives the
/// largest |z_k|, NaNs ignored (0 when there are none).
bool standardize_bytes(const std::uint8_t* bytes, const float* mean, const float* inv_dev,
                       std::size_t n, float* z, float& peak, Level level = best_level()) noexcept;

/// The largest |z_k|, NaNs ignored.
float peak_of(std::span<const float> z, Level level = best_level()) noexcept;

/// codes[k] = z_k × scale rounded half away from zero into −127..127 (a NaN
/// gives 0); returns the sum of the squared codes.
std::int64_t code_values(std::span<const float> z, float scale, std::int8_t* codes,
                         Level level = best_level()) noexcept;

/// out[r] = Σ_{k<query.size()} rows[r × stride + k] × query[k] for r < count,
/// in 32-bit integers. query.size() must not exceed stride.
void dot_rows(const std::int8_t* rows, std::size_t stride, std::size_t count,
              std::span<const std::int8_t> query, std::int32_t* out, Level level = best_level());

}  // namespace zyv::library::kernels
