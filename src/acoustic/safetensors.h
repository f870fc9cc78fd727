#pragma once
// Our reader of safetensors weight files: an 8-byte little-endian header
// length, a JSON header naming each tensor's type, shape and byte range, then
// the raw data. The file is memory-mapped while open; tensors are copied out
// as 32-bit floats (F64 narrowed; F16, BF16 and the two 8-bit kinds widened).
// Little-endian data, as the format defines and as every host we build for.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/result.h"

namespace zyv::acoustic {

class SafeTensors {
public:
    /// Maps the file and reads its header. Errors are the reader's own texts
    /// (an I/O error's system text, or what is wrong with the header); the
    /// caller names the path.
    static base::Result<SafeTensors> open(const std::filesystem::path& path);

    SafeTensors(SafeTensors&& other) noexcept;
    SafeTensors& operator=(SafeTensors&& other) noexcept;
    SafeTensors(const SafeTensors&) = delete;
    SafeTensors& operator=(const SafeTensors&) = delete;
    ~SafeTensors();

    /// The values of tensor `name` in row-major order, when it exists, holds
    /// a float type and has exactly `shape`.
    base::Result<std::vector<float>> read(std::string_view name,
                                          std::span<const std::size_t> shape) const;

private:
    struct Entry {
        std::string dtype;
        std::vector<std::size_t> shape;
        std::size_t begin = 0, end = 0;  // offsets into the data part
    };
    SafeTensors() = default;
    void unmap() noexcept;

    const std::uint8_t* map_ = nullptr;
    std::size_t map_size_ = 0;
    std::size_t data_start_ = 0;
    std::map<std::string, Entry, std::less<>> entries_;
};

}  // namespace zyv::acoustic
