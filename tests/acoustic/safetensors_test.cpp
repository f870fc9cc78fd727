// The weights reader: each float kind a file may store its tensors in comes
// back as the same 32-bit values, and what is not a float is refused.

#include "acoustic/safetensors.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <fstream>
#include <nlohmann/json.hpp>

#include "playback/audio_fixtures.h"

namespace zyv::acoustic {
namespace {

struct Tensor {
    std::string name, dtype;
    std::vector<std::size_t> shape;
    std::vector<std::uint8_t> bytes;
};

template <class T>
std::vector<std::uint8_t> little_endian(std::initializer_list<T> values) {
    std::vector<std::uint8_t> out;
    for (T v : values) {
        std::uint8_t raw[sizeof(T)];
        std::memcpy(raw, &v, sizeof(T));
        out.insert(out.end(), raw, raw + sizeof(T));
    }
    return out;
}

void write_file(const std::filesystem::path& path, const std::vector<Tensor>& tensors) {
    nlohmann::json header = nlohmann::json::object();
    std::vector<std::uint8_t> data;
    for (const auto& t : tensors) {
        header[t.name] = {{"dtype", t.dtype},
                          {"shape", t.shape},
                          {"data_offsets", {data.size(), data.size() + t.bytes.size()}}};
        data.insert(data.end(), t.bytes.begin(), t.bytes.end());
    }
    const std::string text = header.dump();
    std::ofstream out(path, std::ios::binary);
    const auto length = little_endian<std::uint64_t>({text.size()});
    out.write(reinterpret_cast<const char*>(length.data()), 8);
    out << text;
    out.write(reinterpret_cast<const char*>(data.data()), std::streamsize(data.size()));
}

TEST(SafeTensors, EveryFloatKindIsReadAsThirtyTwoBitFloats) {
    playback::testing::TempDir dir;
    // Each row holds 1.5, -0.25, 0 and 3 in its own encoding, then one value
    // only that kind has (the edge of its range, or its smallest subnormal).
    const float inf = std::numeric_limits<float>::infinity();
    struct Case {
        Tensor tensor;
        std::vector<float> want;
    };
    const std::vector<Case> cases = {
        {{"f64", "F64", {5}, little_endian<double>({1.5, -0.25, 0, 3, 0.1})},
         {1.5f, -0.25f, 0, 3, 0.1f}},
        // Doubles past the float range: an infinity of their sign from halfway
        // beyond the largest float, that float just below the halfway point.
        {{"f64wide",
          "F64",
          {4},
          little_endian<double>({1e300, -1e300, 0x1.ffffffp127, 0x1.fffffefp127})},
         {inf, -inf, inf, std::numeric_limits<float>::max()}},
        {{"f32", "F32", {5}, little_endian<float>({1.5f, -0.25f, 0, 3, 1e-40f})},
         {1.5f, -0.25f, 0, 3, 1e-40f}},
        {{"f16", "F16", {5}, little_endian<std::uint16_t>({0x3E00, 0xB400, 0, 0x4200, 0x7BFF})},
         {1.5f, -0.25f, 0, 3, 65504}},
        {{"bf16", "BF16", {5}, little_endian<std::uint16_t>({0x3FC0, 0xBE80, 0, 0x4040, 0xFF80})},
         {1.5f, -0.25f, 0, 3, -inf}},
        {{"e4m3", "F8_E4M3", {6}, {0x3C, 0xA8, 0x00, 0x44, 0x7E, 0x01}},
         {1.5f, -0.25f, 0, 3, 448, std::ldexp(1.0f, -9)}},
        {{"e5m2", "F8_E5M2", {6}, {0x3E, 0xB4, 0x00, 0x42, 0x7C, 0x01}},
         {1.5f, -0.25f, 0, 3, inf, std::ldexp(1.0f, -16)}},
    };
    std::vector<Tensor> tensors;
    for (const auto& c : cases) tensors.push_back(c.tensor);
    // A tensor that is not a float, and an F64 one whose bytes are half its shape's.
    tensors.push_back({"ints", "I32", {2}, little_endian<std::int32_t>({1, 2})});
    tensors.push_back({"short", "F64", {2}, little_endian<double>({1.0})});
    write_file(dir / "kinds.safetensors", tensors);

    auto file = SafeTensors::open(dir / "kinds.safetensors");
    ASSERT_TRUE(file) << file.error().message;
    for (const auto& c : cases) {
        const auto values = file->read(c.tensor.name, c.tensor.shape);
        ASSERT_TRUE(values) << c.tensor.name << ": " << values.error().message;
        EXPECT_EQ(*values, c.want) << c.tensor.name;
    }
    // The 8-bit kinds' not-a-number patterns (E4M3 has no infinity to spend them on).
    write_file(dir / "nan.safetensors",
               {{"a", "F8_E4M3", {2}, {0x7F, 0xFF}}, {"b", "F8_E5M2", {2}, {0x7D, 0xFE}}});
    auto nan_file = SafeTensors::open(dir / "nan.safetensors");
    ASSERT_TRUE(nan_file) << nan_file.error().message;
    const std::size_t two[] = {2};
    for (const char* name : {"a", "b"}) {
        const auto values = nan_file->read(name, two);
        ASSERT_TRUE(values) << values.error().message;
        EXPECT_TRUE(std::isnan((*values)[0]) && std::isnan((*values)[1])) << name;
    }

    const auto ints = file->read("ints", two);
    ASSERT_FALSE(ints);
    EXPECT_EQ(ints.error().message, "tensor ints holds I32 values, not a float type");
    const auto cut = file->read("short", two);
    ASSERT_FALSE(cut);
    EXPECT_EQ(cut.error().message, "tensor short has 8 bytes for 2 values of F64");
}

}  // namespace
}  // namespace zyv::acoustic
