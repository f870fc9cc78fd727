#pragma once
// Hashes: FNV-1a 64 and SipHash-1-3 (ours), SHA-256 and MD5 (OpenSSL), hex text.

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace zyv::base {

inline std::span<const std::uint8_t> as_bytes(std::string_view s) {
    return {reinterpret_cast<const std::uint8_t*>(s.data()), s.size()};
}

inline constexpr std::uint64_t kFnvOffset = 0xcbf29ce484222325ULL;
inline constexpr std::uint64_t kFnvPrime = 0x100000001b3ULL;

/// FNV-1a, 64 bits; `seed` continues an earlier hash.
constexpr std::uint64_t fnv1a64(std::string_view bytes, std::uint64_t seed = kFnvOffset) {
    std::uint64_t h = seed;
    for (char c : bytes) {
        h ^= static_cast<std::uint8_t>(c);
        h *= kFnvPrime;
    }
    return h;
}

/// Incremental SipHash-1-3 (one compression round, three finalisation rounds).
class SipHasher13 {
public:
    explicit SipHasher13(std::uint64_t k0 = 0, std::uint64_t k1 = 0);
    void write(std::span<const std::uint8_t> bytes);
    void write(std::string_view bytes) { write(as_bytes(bytes)); }
    std::uint64_t finish() const;

private:
    void compress(std::uint64_t m);
    std::uint64_t v0_, v1_, v2_, v3_;
    std::uint64_t tail_ = 0;  // pending bytes, little-endian
    unsigned ntail_ = 0;
    std::uint64_t length_ = 0;
};

std::uint64_t siphash13(std::span<const std::uint8_t> bytes, std::uint64_t k0 = 0, std::uint64_t k1 = 0);
inline std::uint64_t siphash13(std::string_view bytes, std::uint64_t k0 = 0, std::uint64_t k1 = 0) {
    return siphash13(as_bytes(bytes), k0, k1);
}

/// Sets up OpenSSL once, without its exit-time clean-up: detached workers may
/// still hash or speak TLS while the process exits, and a clean-up running
/// under them crashes. The digests below call it; so does the HTTP client
/// before libcurl starts. Any thread.
void init_crypto();

using Sha256Digest = std::array<std::uint8_t, 32>;
using Md5Digest = std::array<std::uint8_t, 16>;

Sha256Digest sha256(std::span<const std::uint8_t> bytes);
inline Sha256Digest sha256(std::string_view bytes) { return sha256(as_bytes(bytes)); }
Md5Digest md5(std::span<const std::uint8_t> bytes);
inline Md5Digest md5(std::string_view bytes) { return md5(as_bytes(bytes)); }

/// Incremental SHA-256 for large inputs (files, downloads).
class Sha256 {
public:
    Sha256();
    ~Sha256();
    Sha256(const Sha256&) = delete;
    Sha256& operator=(const Sha256&) = delete;
    void update(std::span<const std::uint8_t> bytes);
    void update(std::string_view bytes) { update(as_bytes(bytes)); }
    Sha256Digest finish();

private:
    void* ctx_;
};

/// Lower-case hex of bytes.
std::string to_hex(std::span<const std::uint8_t> bytes);
template <std::size_t N>
std::string to_hex(const std::array<std::uint8_t, N>& digest) {
    return to_hex(std::span<const std::uint8_t>(digest.data(), N));
}
/// 16 lower-case hex digits of a 64-bit value.
std::string hex64(std::uint64_t value);

}  // namespace zyv::base
