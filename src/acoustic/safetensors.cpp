/*
 * Turns a safetensors file on disk into float vectors. Opening maps the file, checks the header's
 * length, JSON and byte ranges, and records one entry per tensor; reading looks an entry up,
 * compares it with the shape the caller expects and converts its bytes out of the mapping. The
 * object owns the mapping once it is stored, so a later error return releases it through the
 * destructor, and a move leaves the source with nothing to release. Values are copied out, so they
 * outlive the object.
 */
#include "acoustic/safetensors.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <cerrno>
#include <cmath>
#include <cstring>
#include <limits>
#include <system_error>
#include <utility>

#include "library/scanner/acoustic_tag.h"

namespace zyv::acoustic {

namespace {

std::string shape_text(std::span<const std::size_t> shape) {
    return fmt::format("[{}]", fmt::join(shape, ", "));
}

// Bytes per value; 0 stands for a type that is not one of these floats, which read turns into an
// error.
std::size_t element_size(std::string_view dtype) {
    if (dtype == "F64") return 8;
    if (dtype == "F32") return 4;
    if (dtype == "F16" || dtype == "BF16") return 2;
    if (dtype == "F8_E4M3" || dtype == "F8_E5M2") return 1;
    return 0;
}

// An 8-bit float with `mantissa_bits` below `exponent_bits` and the usual bias.
// E4M3 has no infinities: its all-ones pattern is NaN and the rest of its top
// exponent are ordinary numbers; E5M2 keeps the IEEE meaning of the top one.
float f8_to_float(std::uint8_t byte, int exponent_bits, int mantissa_bits) noexcept {
    // E4M3 gets bias 7 and top 15, E5M2 bias 15 and top 31. Byte 0x3C in E4M3 has exponent 7 and
    // mantissa 4, so it is 1.5; in E5M2 it has exponent 15 and mantissa 0, so it is 1.0.
    const int bias = (1 << (exponent_bits - 1)) - 1;
    const int top = (1 << exponent_bits) - 1;
    const int exponent = (byte >> mantissa_bits) & top;
    const int mantissa = byte & ((1 << mantissa_bits) - 1);
    const float sign = (byte & 0x80) ? -1.0f : 1.0f;
    // In E4M3 0x7F is NaN, while 0x7E falls through to 1.75 * 2^8 = 448.
    if (exponent_bits == 4 && exponent == top && mantissa == (1 << mantissa_bits) - 1)
        return std::numeric_limits<float>::quiet_NaN();
    if (exponent_bits == 5 && exponent == top)
        return mantissa ? std::numeric_limits<float>::quiet_NaN()
                        : sign * std::numeric_limits<float>::infinity();
    const float fraction = float(mantissa) / float(1 << mantissa_bits);
    // Subnormals have no implied leading 1 and share the exponent 1 - bias: E4M3 byte 0x01 is 1/8
    // * 2^-6. Zero keeps its sign.
    if (exponent == 0) return sign * std::ldexp(fraction, 1 - bias);
    return sign * std::ldexp(1.0f + fraction, exponent - bias);
}

}  // namespace

base::Result<SafeTensors> SafeTensors::open(const std::filesystem::path& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return base::fail(std::generic_category().message(errno));
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        // Saved first, because close may overwrite errno.
        const int err = errno;
        ::close(fd);
        return base::fail(std::generic_category().message(err));
    }
    SafeTensors file;
    file.map_size_ = std::size_t(st.st_size);
    // Must come before the mapping: mmap refuses a length of zero, and the length field below
    // reads eight bytes.
    if (file.map_size_ < 8) {
        ::close(fd);
        return base::fail("the file is too short to hold a safetensors header");
    }
    void* map = ::mmap(nullptr, file.map_size_, PROT_READ, MAP_PRIVATE, fd, 0);
    // The mapping stays valid after its descriptor is closed, so the descriptor goes on success
    // and failure alike; only errno has to be kept.
    const int map_errno = errno;
    ::close(fd);
    if (map == MAP_FAILED) return base::fail(std::generic_category().message(map_errno));
    // From here on the destructor of file unmaps on the error returns below.
    file.map_ = static_cast<const std::uint8_t*>(map);

    std::uint64_t header_length = 0;
    // The highest byte goes in first, so byte 0 ends up lowest: bytes 10 01 00 ... (hex) give
    // 0x110 = 272.
    for (int i = 7; i >= 0; --i) header_length = (header_length << 8) | file.map_[i];
    // Written as a subtraction, which cannot wrap since the size is at least 8; adding 8 to a huge
    // header length could. A 100-byte file allows at most 92.
    if (header_length > file.map_size_ - 8)
        return base::fail(
            fmt::format("the header length {} runs past the end of the file", header_length));
    file.data_start_ = 8 + std::size_t(header_length);
    const std::string_view text(reinterpret_cast<const char*>(file.map_ + 8),
                                std::size_t(header_length));
    // The last argument turns exceptions off, so broken JSON comes back as a discarded value.
    const auto header = nlohmann::json::parse(text, nullptr, false);
    if (header.is_discarded() || !header.is_object())
        return base::fail("the header is not a JSON object");
    const std::size_t data_size = file.map_size_ - file.data_start_;
    for (const auto& item : header.items()) {
        const std::string& name = item.key();
        const auto& value = item.value();
        // This entry describes the file rather than a tensor and would fail the checks below.
        if (name == "__metadata__") continue;
        const auto bad = [&] {
            return base::fail(fmt::format("the header entry {} is malformed", name));
        };
        if (!value.is_object() || !value.contains("dtype") || !value["dtype"].is_string() ||
            !value.contains("shape") || !value["shape"].is_array() ||
            !value.contains("data_offsets") || !value["data_offsets"].is_array() ||
            value["data_offsets"].size() != 2)
            return bad();
        Entry entry;
        entry.dtype = value["dtype"].get<std::string>();
        for (const auto& d : value["shape"]) {
            // Refuses negative and fractional sizes. An empty list passes and means a single
            // value.
            if (!d.is_number_unsigned()) return bad();
            entry.shape.push_back(d.get<std::size_t>());
        }
        const auto& offsets = value["data_offsets"];
        if (!offsets[0].is_number_unsigned() || !offsets[1].is_number_unsigned()) return bad();
        entry.begin = offsets[0].get<std::size_t>();
        entry.end = offsets[1].get<std::size_t>();
        // The order is checked too, so that end - begin in read cannot wrap. Equal offsets are
        // fine for a tensor without values.
        if (entry.begin > entry.end || entry.end > data_size)
            return base::fail(fmt::format("the data of {} lies outside the file", name));
        file.entries_.emplace(name, std::move(entry));
    }
    return file;
}

SafeTensors::SafeTensors(SafeTensors&& other) noexcept
    : map_(std::exchange(other.map_, nullptr)),
      map_size_(std::exchange(other.map_size_, 0)),
      data_start_(other.data_start_),
      entries_(std::move(other.entries_)) {}

SafeTensors& SafeTensors::operator=(SafeTensors&& other) noexcept {
    if (this != &other) {
        // The old mapping has to go before its pointer is overwritten, or it would leak; the self
        // check above keeps a self-move from dropping the mapping it wants to keep.
        unmap();
        map_ = std::exchange(other.map_, nullptr);
        map_size_ = std::exchange(other.map_size_, 0);
        data_start_ = other.data_start_;
        entries_ = std::move(other.entries_);
    }
    return *this;
}

SafeTensors::~SafeTensors() {
    unmap();
}

void SafeTensors::unmap() noexcept {
    if (map_) ::munmap(const_cast<std::uint8_t*>(map_), map_size_);
    // Makes a second call do nothing.
    map_ = nullptr;
}

namespace {

/// `wide` rounded to the nearest 32-bit float as the hardware would, out of
/// range too: a magnitude from halfway past the largest float up is an
/// infinity of its sign, where a plain conversion would be undefined.
float narrow(double wide) {
    constexpr double past = 0x1.ffffffp127;  // halfway from the largest float to 2^128
    // The halfway value itself counts as infinity, because a tie rounds to even. NaN fails the
    // comparison and stays NaN in the plain conversion.
    if (std::abs(wide) >= past) return std::copysign(std::numeric_limits<float>::infinity(), wide);
    return float(wide);
}

}  // namespace

base::Result<std::vector<float>> SafeTensors::read(std::string_view name,
                                                   std::span<const std::size_t> shape) const {
    const auto found = entries_.find(name);
    if (found == entries_.end()) return base::fail(fmt::format("no tensor named {}", name));
    const Entry& e = found->second;
    // Lengths are compared as well as sizes: [2, 3] matches neither [3, 2] nor [2, 3, 1], though
    // all hold six values.
    if (!std::equal(e.shape.begin(), e.shape.end(), shape.begin(), shape.end()))
        return base::fail(fmt::format("tensor {} has the shape {}, not {}", name,
                                      shape_text(e.shape), shape_text(shape)));
    const std::size_t width = element_size(e.dtype);
    if (width == 0)
        return base::fail(
            fmt::format("tensor {} holds {} values, not a float type", name, e.dtype));
    // Starting at 1 gives an empty shape one value; a zero dimension gives none and then needs an
    // empty byte range.
    std::size_t count = 1;
    for (std::size_t d : shape) count *= d;
    if (e.end - e.begin != count * width)
        return base::fail(fmt::format("tensor {} has {} bytes for {} values of {}", name,
                                      e.end - e.begin, count, e.dtype));
    const std::uint8_t* bytes = map_ + data_start_ + e.begin;
    std::vector<float> out(count);
    if (e.dtype == "F32") {
        // Copied bytewise here and below, since the data's position depends on the header length
        // and need not be aligned for a float or double.
        std::memcpy(out.data(), bytes, count * 4);
    } else if (e.dtype == "F64") {
        for (std::size_t i = 0; i < count; ++i) {
            double wide = 0;
            std::memcpy(&wide, bytes + 8 * i, 8);
            out[i] = narrow(wide);
        }
    } else if (width == 1) {
        const bool e4m3 = e.dtype == "F8_E4M3";
        for (std::size_t i = 0; i < count; ++i)
            out[i] = e4m3 ? f8_to_float(bytes[i], 4, 3) : f8_to_float(bytes[i], 5, 2);
    } else {
        const bool bf16 = e.dtype == "BF16";
        for (std::size_t i = 0; i < count; ++i) {
            const auto half = std::uint16_t(bytes[2 * i] | (std::uint16_t(bytes[2 * i + 1]) << 8));
            if (bf16) {
                // BF16 is the upper half of a 32-bit float, so the shift restores it exactly:
                // 0x3F80 becomes 0x3F800000, which is 1.0.
                const std::uint32_t bits = std::uint32_t(half) << 16;
                std::memcpy(&out[i], &bits, 4);
            } else {
                out[i] = library::half_to_float(half);
            }
        }
    }
    return out;
}

}  // namespace zyv::acoustic
