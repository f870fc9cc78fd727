#include "app/startup/launch_args.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <string_view>

namespace zyv::startup {

namespace {

namespace fs = std::filesystem;

// What the decoders open: MP3, AAC and ALAC in MP4, FLAC, Vorbis and Opus in
// Ogg, PCM in RIFF and AIFF, Matroska and CAF.
constexpr std::array<std::string_view, 15> kAudioExtensions = {
    "aac", "aif", "aifc", "aiff", "caf", "flac", "m4a", "m4b",
    "mka", "mp3", "mp4",  "oga",  "ogg", "opus", "wav"};

std::string lower_extension(const fs::path& p) {
    std::string ext = p.extension().string();
    if (!ext.empty()) ext.erase(0, 1);
    std::transform(ext.begin(), ext.end(), ext.begin(),
                   [](unsigned char c) { return std::tolower(c); });
    return ext;
}

std::string_view trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r'))
        s.remove_suffix(1);
    return s;
}

bool is_regular(const fs::path& p) {
    std::error_code ec;
    return fs::is_regular_file(p, ec);
}

}  // namespace

bool is_audio_file_name(const fs::path& path) {
    std::string name = path.filename().string();
    if (name.starts_with("._") || name == ".DS_Store") return false;
    auto ext = lower_extension(path);
    return std::find(kAudioExtensions.begin(), kAudioExtensions.end(), ext) !=
           kAudioExtensions.end();
}

bool is_playlist_file_name(const fs::path& path) {
    auto ext = lower_extension(path);
    return ext == "m3u" || ext == "m3u8" || ext == "pls";
}

std::vector<fs::path> audio_files_in_folder(const fs::path& folder) {
    std::vector<fs::path> files;
    std::error_code ec;
    fs::recursive_directory_iterator it(folder, fs::directory_options::skip_permission_denied, ec),
        end;
    for (; !ec && it != end; it.increment(ec)) {
        std::error_code type_ec;
        if (it->is_regular_file(type_ec) && is_audio_file_name(it->path()))
            files.push_back(it->path());
    }
    std::sort(files.begin(), files.end());
    return files;
}

std::vector<fs::path> playlist_audio_entries(const fs::path& playlist) {
    std::vector<fs::path> entries;
    std::ifstream in(playlist, std::ios::binary);
    if (!in) return entries;
    const bool pls = lower_extension(playlist) == "pls";
    const fs::path base = playlist.parent_path();
    bool first = true;
    for (std::string raw; std::getline(in, raw); first = false) {
        if (first && raw.starts_with("\xEF\xBB\xBF")) raw.erase(0, 3);
        std::string_view line = trim(raw);
        if (pls) {
            if (!line.starts_with("File")) continue;
            auto eq = line.find('=');
            if (eq == std::string_view::npos) continue;
            line = trim(line.substr(eq + 1));
        } else if (line.starts_with('#')) {
            continue;
        }
        if (line.empty() || line.find("://") != std::string_view::npos) continue;
        fs::path entry{std::string(line)};
        if (entry.is_relative()) entry = base / entry;
        if (is_audio_file_name(entry)) entries.push_back(entry);
    }
    return entries;
}

Launch parse_launch_args(const std::vector<std::string>& args) {
    Launch launch;
    for (const auto& arg : args) {
        if (arg == "-e" || arg == "--enqueue") {
            launch.enqueue = true;
            continue;
        }
        fs::path p(arg);
        std::error_code ec;
        if (fs::is_directory(p, ec)) {
            auto files = audio_files_in_folder(p);
            launch.files.insert(launch.files.end(), files.begin(), files.end());
        } else if (!is_regular(p)) {
            continue;
        } else if (is_playlist_file_name(p)) {
            auto files = playlist_audio_entries(p);
            launch.files.insert(launch.files.end(), files.begin(), files.end());
        } else if (is_audio_file_name(p)) {
            launch.files.push_back(p);
        }
    }
    return launch;
}

bool wants_new_instance(const std::vector<std::string>& args) {
    return std::find(args.begin(), args.end(), "--new-instance") != args.end();
}

}  // namespace zyv::startup
