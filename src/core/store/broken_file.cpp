#include "core/store/broken_file.h"

#include <sys/stat.h>

#include <array>
#include <cstdint>
#include <mutex>
#include <set>
#include <tuple>

#include "base/atomic_file.h"
#include "base/hash.h"
#include "base/log.h"
#include "base/log_sink_generation.h"
#include "core/store/settings_store.h"

namespace zyv::core {

void keep_broken_copy(const std::filesystem::path& path, std::string_view text) {
    // Loads on several threads may meet the same broken file.
    static std::mutex mutex;
    std::lock_guard lock(mutex);
    std::filesystem::path copy = path;
    copy += ".broken";
    if (auto old = base::read_file(copy); old && *old == text) return;
    std::filesystem::path temp = copy;
    temp += ".tmp";
    auto r = base::write_file_atomic(copy, temp, text, base::FileMode::Private);
    if (!r)
        base::log_warn(kSettingsTarget, "settings: keeping a copy of {}: {}", path.string(),
                       r.error().message);
}

void warn_broken_once(const std::filesystem::path& path, std::string_view text, const std::string& message) {
    // The file as written: the same file read again is not reported again,
    // while a file written anew is. File times move in ticks of the kernel's
    // coarse clock, so a file may be rewritten with the same stamp: the
    // digest of the text read tells such a rewrite apart, unless it wrote
    // the very same bytes.
    struct stat st {};
    if (::stat(path.c_str(), &st) == 0) {
        const std::int64_t mtime_ns = std::int64_t(st.st_mtim.tv_sec) * 1'000'000'000 + st.st_mtim.tv_nsec;
        static std::mutex mutex;
        // The sink is part of the key: a report the start-up's discarding
        // sink swallowed is made again once the log is installed.
        static std::set<std::tuple<std::string, base::Sha256Digest, std::uint64_t, std::uint64_t, std::int64_t,
                                   std::int64_t, std::uint64_t, std::string>>
            seen;
        std::lock_guard lock(mutex);
        if (!seen.emplace(path.string(), base::sha256(text), std::uint64_t(st.st_dev), std::uint64_t(st.st_ino),
                          std::int64_t(st.st_size), mtime_ns, base::log_sink_generation(), message)
                 .second)
            return;
    }
    base::log_warn(kSettingsTarget, "{}", message);
}

std::string redacted_error(const base::Error& error, const std::optional<std::string>& key) {
    const std::string& m = error.message;
    // Texts of the codec that quote the value they found; everything else the
    // codec and the parser say (syntax faults, missing or repeated keys)
    // names no value.
    static constexpr std::array<std::string_view, 5> kQuoting = {
        "invalid type", "invalid value", "unknown variant", "invalid length", "unknown field"};
    std::string out;
    for (auto kind : kQuoting) {
        if (m.starts_with(kind)) {
            out = std::string(kind);
            break;
        }
    }
    if (out.empty()) {
        out = m;
        if (key) out += fmt::format(" (under `{}`)", *key);
        return out;
    }
    if (key) out += fmt::format(" under `{}`", *key);
    std::size_t at = m.rfind(" at line ");
    if (at != std::string::npos) out += m.substr(at);
    return out;
}

}  // namespace zyv::core
