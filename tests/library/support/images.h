#pragma once
// Small real images made with QImage, for cover and thumbnail tests.

#include <QBuffer>
#include <QImage>

#include <cstdint>
#include <fstream>
#include <filesystem>
#include <vector>

namespace zyv::library::testing_support {

/// Encoded bytes of a width × height image in `format` ("JPG", "PNG", …)
/// filled with `rgb`, with a darker left half so crops can be seen.
inline std::vector<std::uint8_t> make_image(int width, int height, const char* format, unsigned rgb = 0x3366cc) {
    QImage img(width, height, QImage::Format_RGB32);
    img.fill(QColor::fromRgb(rgb));
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width / 2; ++x) img.setPixel(x, y, 0x102030);
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    img.save(&buffer, format);
    return {bytes.begin(), bytes.end()};
}

inline void write_bytes(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace zyv::library::testing_support
