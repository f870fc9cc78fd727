/*
 * Encodes a frame of RGBA bytes as a PNG in memory. The pixels are copied so that their alpha can
 * be overwritten, libpng takes the rows one by one, and its write callback gathers the output in a
 * string. Errors inside libpng jump back to a single branch that frees its structs and returns a
 * failure.
 */
#include "milkdrop/png_write.h"

#include <png.h>

#include <csetjmp>
#include <vector>

namespace zyv::milkdrop {

namespace {

void append(png_structp png, png_bytep data, png_size_t n) {
    auto* out = static_cast<std::string*>(png_get_io_ptr(png));
    out->append(reinterpret_cast<const char*>(data), n);
}
void no_flush(png_structp) {}

}  // namespace

base::Result<std::string> encode_opaque_png(std::span<const std::uint8_t> rgba, std::uint32_t width,
                                            std::uint32_t height) {
    const std::size_t row = std::size_t(width) * 4;
    if (width == 0 || height == 0 || rgba.size() < row * height)
        return base::fail("frame size doesn't match its buffer");
    std::vector<std::uint8_t> pixels(rgba.begin(), rgba.begin() + std::ptrdiff_t(row * height));
    // Alpha is the fourth byte of a pixel: indexes 3, 7, 11 and so on.
    for (std::size_t i = 3; i < pixels.size(); i += 4) pixels[i] = 255;

    std::string out;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    if (!png) return base::fail("the PNG encoder could not start");
    png_infop info = png_create_info_struct(png);
    // libpng reports an error by longjmp to this point. `pixels` and `out` are constructed above
    // it, so the jump skips no destructor and the return frees both.
    if (!info || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, info ? &info : nullptr);
        return base::fail("the PNG encoder failed");
    }
    png_set_write_fn(png, &out, append, no_flush);
    png_set_IHDR(png, info, width, height, 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    for (std::uint32_t y = 0; y < height; ++y) png_write_row(png, pixels.data() + row * y);
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return out;
}

}  // namespace zyv::milkdrop
