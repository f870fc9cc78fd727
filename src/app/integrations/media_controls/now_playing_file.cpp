/*
 * Stores the cover of the current track as a file and returns a URL for the desktop to load. The
 * name comes from the track path and the image type, the bytes are written, and only then is the
 * rest of the folder cleared, so a failed write leaves the previous art in place. The folder must
 * hold nothing else worth keeping.
 */
#include "app/integrations/media_controls/now_playing_file.h"

#include <QString>
#include <QUrl>

#include <fmt/format.h>

#include <array>
#include <system_error>
#include <utility>

#include "base/atomic_file.h"
#include "base/hash.h"

namespace zyv::integrations::media_controls {

// Matches the exact text, case included: "image/PNG" gives "img".
std::string_view art_extension(std::string_view mime) {
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 6> kTypes = {{
        {"image/jpeg", "jpg"},
        {"image/jpg", "jpg"},
        {"image/png", "png"},
        {"image/gif", "gif"},
        {"image/bmp", "bmp"},
        {"image/webp", "webp"},
    }};
    for (const auto& [type, ext] : kTypes)
        if (type == mime) return ext;
    return "img";
}

std::string art_file_name(std::string_view track_path, std::string_view mime) {
    // Pads with zeros, so a hash of 0x1f with a PNG type gives "000000000000001f.png".
    return fmt::format("{:016x}.{}", base::fnv1a64(track_path), art_extension(mime));
}

std::optional<std::string> write_now_playing_art(const std::filesystem::path& folder,
                                                 std::string_view track_path,
                                                 std::span<const std::uint8_t> bytes,
                                                 std::string_view mime) {
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec) return std::nullopt;
    const std::string name = art_file_name(track_path, mime);
    const auto target = folder / name;
    const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    // The temporary file shares the folder, so the sweep below also clears one left over from an
    // earlier write.
    if (!base::write_file_atomic(target, folder / (name + ".tmp"), text)) return std::nullopt;
    // Only the new file stays; what cannot be removed is left for next time.
    std::filesystem::directory_iterator it(folder, ec);
    if (!ec) {
        for (const auto& entry : it) {
            if (entry.path() == target) continue;
            std::error_code ignored;
            // Not recursive: a subfolder with content stays.
            std::filesystem::remove(entry.path(), ignored);
        }
    }
    const QUrl url = QUrl::fromLocalFile(QString::fromStdString(target.string()));
    if (!url.isValid()) return std::nullopt;
    // Encoded for use as a URL, so a space in the path becomes %20.
    return url.toString(QUrl::FullyEncoded).toStdString();
}

}  // namespace zyv::integrations::media_controls
