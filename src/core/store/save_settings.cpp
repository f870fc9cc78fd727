// Change-only saving: compare each part's compact text with the text taken
// before the change and replace only the files that differ or are missing.
#include <sys/stat.h>

#include <atomic>
#include <system_error>

#include "base/atomic_file.h"
#include "base/utf8.h"
#include "core/settings/paths.h"
#include "core/store/settings_store.h"
#include "core/store/state_reads.h"
#include "core/store/writable_names.h"

namespace zyv::core {

namespace fs = std::filesystem;

namespace {

template <class F>
void for_each_part(const Settings& s, F&& f) {
    f(SettingsPart::preferences, s);
    f(SettingsPart::look, s.look);
    f(SettingsPart::windows, s.windows);
    f(SettingsPart::session, s.session);
    f(SettingsPart::accounts, s.accounts);
    f(SettingsPart::presets, s.presets);
}

// settings.json and accounts.json hold passwords, keys and tokens.
bool is_private(const fs::path& path) {
    return path == settings_path() || path == accounts_path();
}

std::atomic<std::uint64_t> state_writes{0};

bool file_exists(const fs::path& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0;
}

template <class R>
concept HoldsNames = requires(R& r, const LeftOutName& left_out) {
    leave_out_unwritable_names(r, left_out);
};

// A part whose compact text `text` failed, as its file can hold it: without
// the names its writer refuses, so those names alone are lost rather than
// every other value of the file. None when that is not why it failed.
template <class R>
std::optional<R> without_unwritable_names(const R& record, base::Result<std::string>& text,
                                          const LeftOutName& left_out) {
    if constexpr (HoldsNames<R>) {
        if (text) return std::nullopt;
        R kept = record;
        if (!leave_out_unwritable_names(kept, left_out)) return std::nullopt;
        text = to_compact(kept);
        return kept;
    } else {
        return std::nullopt;
    }
}

}  // namespace

SettingsFingerprint settings_fingerprint(const Settings& settings) {
    SettingsFingerprint fp;
    for_each_part(settings, [&](SettingsPart part, const auto& record) {
        auto text = to_compact(record);
        if (text) fp.parts[std::size_t(part)] = std::move(*text);
    });
    return fp;
}

std::uint64_t state_file_writes() {
    return state_writes.load(std::memory_order_acquire);
}

bool write_state_text(std::string_view label, const fs::path& path, std::string_view text) {
    // Before the write: a read scope that sees the old count reads again.
    state_writes.fetch_add(1, std::memory_order_acq_rel);
    fs::path folder = path.parent_path();
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (ec) {
        base::log_warn(kSettingsTarget, "{}: creating {}: {}", label, folder.string(),
                       ec.message());
        return false;
    }
    fs::path temp = path;
    temp.replace_extension("json.tmp");
    auto mode = is_private(path) ? base::FileMode::Private : base::FileMode::Default;
    auto r = base::write_file_atomic(path, temp, text, mode);
    if (r) return true;
    const std::string& m = r.error().message;
    if (m.starts_with("cannot replace")) {
        base::log_warn(kSettingsTarget, "{}: replacing {}: {}", label, path.string(), m);
        return false;
    }
    if (m.starts_with("cannot sync folder") || m.starts_with("cannot open folder")) {
        // The rename is done; only its durability is in doubt.
        base::log_warn(kSettingsTarget, "{}: replacing {}: {}", label, path.string(), m);
        return true;
    }
    base::log_warn(kSettingsTarget, "{}: writing {}: {}", label, temp.string(), m);
    return false;
}

void save_settings(const Settings& settings, const SettingsFingerprint& before) {
    const bool all = settings.pending_split;
    for_each_part(settings, [&](SettingsPart part, const auto& record) {
        std::size_t k = std::size_t(part);
        std::string_view label = kSettingsPartLabels[k];
        fs::path path = settings_part_path(part);
        auto text = to_compact(record);
        const auto kept = without_unwritable_names(
            record, text, [label](std::string_view field, const std::string& name) {
                base::log_warn(kSettingsTarget, "{}: not saving {} {}: {}", label, field,
                               base::utf8::lossy(name), kBadPathText);
            });
        std::optional<std::string> now;
        if (text) now = std::move(*text);
        if (!all && now == before.parts[k] && file_exists(path)) return;
        write_state_file(label, path, kept ? *kept : record);
    });
}

}  // namespace zyv::core
