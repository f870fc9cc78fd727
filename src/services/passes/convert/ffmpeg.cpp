/*
 * Locates the ffmpeg program, asks it for its version to see whether it works, and tries custom
 * formats on a short piece of silence. Answers are kept in two process-wide maps, each behind its
 * own mutex: one keyed by program path, the other by format. The path is worked out again on each
 * request, so a changed setting leads to another entry of the first map. No lock is held while a
 * child runs, so two threads may do the same check at once, and the later answer is stored last.
 */
#include "services/passes/convert/ffmpeg.h"

#include <fmt/format.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <map>
#include <mutex>

#include "base/utf8.h"
#include "core/settings/paths.h"
#include "core/settings/settings.h"
#include "core/store/settings_store.h"
#include "i18n/messages.h"
#include "services/passes/convert/child_run.h"

namespace zyv::services::passes {

namespace {

namespace fs = std::filesystem;

std::string_view trim(std::string_view s) {
    auto space = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
    while (!s.empty() && space(s.front())) s.remove_prefix(1);
    while (!s.empty() && space(s.back())) s.remove_suffix(1);
    return s;
}

bool regular_file(const fs::path& p) {
    // The error code overload makes a missing or unreachable path a plain false instead of an
    // exception.
    std::error_code ec;
    return fs::is_regular_file(p, ec);
}

// Bad UTF-8 sequences become U+FFFD, so a text from a child can be shown.
std::string lossy_utf8(std::string_view s) {
    return base::utf8::lossy(s);
}

struct Caches {
    std::mutex health_mutex;
    std::map<std::string, bool> health;
    std::mutex formats_mutex;
    // A missing key means never checked; a key with an empty value means the format passed,
    // otherwise the value is the failure's text.
    std::map<CustomFormat, std::optional<std::string>> formats;
};

Caches& caches() {
    // Never freed, so a thread still running while the process exits can't find the maps already
    // destroyed.
    static auto* c = new Caches;
    return *c;
}

std::string silent_failure() {
    return i18n::tr("convert-ffmpeg-silent-failure");
}

}  // namespace

std::string ffmpeg_path_in(const core::Settings& settings, const fs::path& data_dir,
                           const std::string& path_env) {
    // The setting is returned without looking for the file, so a wrong path shows up as a failed
    // probe and not as a silent switch to another ffmpeg.
    if (auto chosen = trim(settings.convert.ffmpeg); !chosen.empty()) return std::string(chosen);
    if (const fs::path own = data_dir / "ffmpeg"; regular_file(own)) return own.string();
    std::vector<std::string> folders = core::split_program_folders(settings.program_folders);
    // Empty entries are skipped: "/usr/bin::/bin" gives "/usr/bin" and "/bin". The last entry has
    // no colon after it, so its end is clamped to the text's size, and the step past that ends the
    // loop.
    for (std::size_t i = 0; i <= path_env.size();) {
        const std::size_t end = std::min(path_env.find(':', i), path_env.size());
        if (end > i) folders.push_back(path_env.substr(i, end - i));
        i = end + 1;
    }
    for (const auto& folder : folders)
        if (const fs::path p = fs::path(folder) / "ffmpeg"; regular_file(p)) return p.string();
    return "ffmpeg";
}

std::string ffmpeg_path() {
    const char* path = std::getenv("PATH");
    // getenv returns null when PATH is unset, and a std::string can't be built from null.
    return ffmpeg_path_in(*core::shared_settings(), core::data_dir(), path ? path : "");
}

base::Result<std::string> probe_ffmpeg(const std::string& path) {
    auto run = run_child({path, "-version"}, {}, true);
    if (!run) return base::fail(run.error());
    if (!run->succeeded())
        return base::fail(ffmpeg_error_text(lossy_utf8(run->err), silent_failure()));
    const std::string out = lossy_utf8(run->out);
    std::string_view line(out);
    line = line.substr(0, line.find('\n'));
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    line = trim(line.substr(0, line.find(" Copyright")));
    if (!line.empty()) return std::string(line);
    // A clean exit with a blank first line still counts as working, so a general message stands in
    // for the version.
    return i18n::tr("convert-version-answered", {{"binary", path}});
}

std::optional<bool> known_convert_available() {
    const std::string path = ffmpeg_path();
    Caches& c = caches();
    std::lock_guard lock(c.health_mutex);
    if (auto found = c.health.find(path); found != c.health.end()) return found->second;
    return std::nullopt;
}

bool convert_available() {
    if (const auto known = known_convert_available()) return *known;
    const std::string path = ffmpeg_path();
    Caches& c = caches();
    const bool works = probe_ffmpeg(path).has_value();  // no lock while the child runs
    std::lock_guard lock(c.health_mutex);
    c.health[path] = works;
    return works;
}

base::Result<std::string> test_ffmpeg() {
    const std::string path = ffmpeg_path();
    auto answer = probe_ffmpeg(path);
    Caches& c = caches();
    std::lock_guard lock(c.health_mutex);
    // Replaces an earlier answer, good or bad, so convert_available follows the latest test
    // without a restart.
    c.health[path] = answer.has_value();
    return answer;
}

std::optional<std::optional<std::string>> cached_format_check(const CustomFormat& format) {
    Caches& c = caches();
    std::lock_guard lock(c.formats_mutex);
    // The stored optional is wrapped whole: a passed format returns a filled outer optional with
    // an empty one inside, distinct from the nullopt below.
    if (auto found = c.formats.find(format); found != c.formats.end()) return found->second;
    return std::nullopt;
}

std::optional<std::string> check_custom_format(const CustomFormat& format) {
    if (auto cached = cached_format_check(format)) return *cached;
    const std::string path = ffmpeg_path();
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    const long long nanos =
        std::max<long long>(0, std::chrono::duration_cast<std::chrono::nanoseconds>(now).count());
    // Process id and time keep the name from matching an existing file, which `-n` would refuse to
    // overwrite. The format's extension lets ffmpeg pick the container as in a real run.
    const fs::path scratch = fs::temp_directory_path() / fmt::format("zyv-convert-check-{}-{}.{}",
                                                                     ::getpid(), nanos, format.ext);
    std::vector<std::string> argv = {
        path,    "-nostdin", "-n",    "-hide_banner", "-loglevel",
        "error", "-f",       "lavfi", "-i",           "anullsrc=r=44100:cl=stereo",
        "-t",    "0.1",      "-vn"};
    // The typed arguments stand between input and output, the same place ffmpeg_args gives them.
    argv.insert(argv.end(), format.args.begin(), format.args.end());
    argv.push_back(scratch.string());
    std::optional<std::string> result;
    auto run = run_child(argv, {});
    if (!run) {
        result = fmt::format("{}: {}", path, run.error().message);
    } else {
        // Looked up before the removal, which would otherwise hide the result. The file is removed
        // after a failed run too, since ffmpeg may leave a partial one.
        const bool wrote = regular_file(scratch);
        std::error_code ec;
        fs::remove(scratch, ec);
        if (!run->succeeded())
            result = ffmpeg_error_text(lossy_utf8(run->err), silent_failure());
        else if (!wrote)
            result = i18n::tr("convert-check-wrote-nothing");
    }
    Caches& c = caches();
    std::lock_guard lock(c.formats_mutex);
    // Failures are stored as well, so asking again about the same format doesn't start another
    // child.
    c.formats[format] = result;
    return result;
}

}  // namespace zyv::services::passes
