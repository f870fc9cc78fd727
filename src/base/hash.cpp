/*
 * Computes a keyed 64-bit SipHash in plain C++ and leaves SHA-256 and MD5 to OpenSSL's EVP
 * interface. Both incremental hashers take input in pieces of any size and give the same result as
 * one call over the joined bytes. The OpenSSL paths run init_crypto before their first EVP call,
 * so that its options take effect before OpenSSL sets itself up.
 */
#include "base/hash.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>

#include <bit>
#include <cassert>

#include <fmt/format.h>

namespace zyv::base {

namespace {

inline void sip_round(std::uint64_t& v0, std::uint64_t& v1, std::uint64_t& v2, std::uint64_t& v3) {
    v0 += v1;
    v1 = std::rotl(v1, 13);
    v1 ^= v0;
    v0 = std::rotl(v0, 32);
    v2 += v3;
    v3 = std::rotl(v3, 16);
    v3 ^= v2;
    v0 += v3;
    v3 = std::rotl(v3, 21);
    v3 ^= v0;
    v2 += v1;
    v1 = std::rotl(v1, 17);
    v1 ^= v2;
    v2 = std::rotl(v2, 32);
}

}  // namespace

SipHasher13::SipHasher13(std::uint64_t k0, std::uint64_t k1)
    : v0_(k0 ^ 0x736f6d6570736575ULL),
      v1_(k1 ^ 0x646f72616e646f6dULL),
      v2_(k0 ^ 0x6c7967656e657261ULL),
      v3_(k1 ^ 0x7465646279746573ULL) {}

// The word goes into v3 before the round and into v0 after it; both steps and their order are part
// of the algorithm, so changing either changes every hash.
void SipHasher13::compress(std::uint64_t m) {
    v3_ ^= m;
    sip_round(v0_, v1_, v2_, v3_);
    v0_ ^= m;
}

void SipHasher13::write(std::span<const std::uint8_t> bytes) {
    length_ += bytes.size();
    for (std::uint8_t b : bytes) {
        // Bytes fill the word from its low end, whatever the machine's byte order. Between calls
        // ntail_ stays 0 to 7, so a word may span two writes: 3 bytes and then 5 make one
        // compress.
        tail_ |= std::uint64_t(b) << (8 * ntail_);
        if (++ntail_ == 8) {
            compress(tail_);
            tail_ = 0;
            ntail_ = 0;
        }
    }
}

std::uint64_t SipHasher13::finish() const {
    std::uint64_t v0 = v0_, v1 = v1_, v2 = v2_, v3 = v3_;
    // At most seven tail bytes are pending, which leaves the top byte free for the length modulo
    // 256. After 10 bytes, two are in the tail and the top byte is 0x0a. Working on copies of the
    // state lets a caller go on writing after finish.
    std::uint64_t b = (length_ & 0xff) << 56 | tail_;
    v3 ^= b;
    sip_round(v0, v1, v2, v3);
    v0 ^= b;
    v2 ^= 0xff;
    sip_round(v0, v1, v2, v3);
    sip_round(v0, v1, v2, v3);
    sip_round(v0, v1, v2, v3);
    return v0 ^ v1 ^ v2 ^ v3;
}

std::uint64_t siphash13(std::span<const std::uint8_t> bytes, std::uint64_t k0, std::uint64_t k1) {
    SipHasher13 h(k0, k1);
    h.write(bytes);
    return h.finish();
}

namespace {

template <std::size_t N>
std::array<std::uint8_t, N> evp_digest(const EVP_MD* md, std::span<const std::uint8_t> bytes) {
    std::array<std::uint8_t, N> out{};
    unsigned len = 0;
    int ok = EVP_Digest(bytes.data(), bytes.size(), out.data(), &len, md, nullptr);
    assert(ok == 1 && len == N);
    (void)ok;
    return out;
}

}  // namespace

void init_crypto() {
    static const bool ready = OPENSSL_init_crypto(OPENSSL_INIT_NO_ATEXIT, nullptr) == 1;
    (void)ready;
}

Sha256Digest sha256(std::span<const std::uint8_t> bytes) {
    init_crypto();
    return evp_digest<32>(EVP_sha256(), bytes);
}
Md5Digest md5(std::span<const std::uint8_t> bytes) {
    init_crypto();
    return evp_digest<16>(EVP_md5(), bytes);
}

// The comma operator makes init_crypto run before the context is allocated.
Sha256::Sha256() : ctx_((init_crypto(), EVP_MD_CTX_new())) {
    EVP_DigestInit_ex(static_cast<EVP_MD_CTX*>(ctx_), EVP_sha256(), nullptr);
}
Sha256::~Sha256() { EVP_MD_CTX_free(static_cast<EVP_MD_CTX*>(ctx_)); }
void Sha256::update(std::span<const std::uint8_t> bytes) {
    EVP_DigestUpdate(static_cast<EVP_MD_CTX*>(ctx_), bytes.data(), bytes.size());
}
Sha256Digest Sha256::finish() {
    Sha256Digest out{};
    unsigned len = 0;
    EVP_DigestFinal_ex(static_cast<EVP_MD_CTX*>(ctx_), out.data(), &len);
    // Starting a new digest here lets the same object hash another input after finish.
    EVP_DigestInit_ex(static_cast<EVP_MD_CTX*>(ctx_), EVP_sha256(), nullptr);
    return out;
}

std::string to_hex(std::span<const std::uint8_t> bytes) {
    static constexpr char digits[] = "0123456789abcdef";
    std::string out;
    out.reserve(bytes.size() * 2);
    for (std::uint8_t b : bytes) {
        // High nibble first: 0xa7 becomes "a7".
        out.push_back(digits[b >> 4]);
        out.push_back(digits[b & 15]);
    }
    return out;
}

std::string hex64(std::uint64_t value) { return fmt::format("{:016x}", value); }

}  // namespace zyv::base
