#include "core/store/broken_file.h"

#include <array>
#include <mutex>

#include "base/atomic_file.h"
#include "base/log.h"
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
