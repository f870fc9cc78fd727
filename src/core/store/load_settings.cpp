// Loading: six state files into one record, with the one-time split of an
// old single settings.json.
#include <sys/stat.h>

#include <array>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <ctime>
#include <mutex>
#include <optional>
#include <system_error>

#include "base/atomic_file.h"
#include "base/hash.h"
#include "base/log.h"
#include "base/log_sink_generation.h"
#include "core/json/lenient.h"
#include "core/json/text_tree.h"
#include "core/settings/paths.h"
#include "core/store/broken_file.h"
#include "core/store/normalise.h"
#include "core/store/settings_store.h"
#include "core/store/state_reads.h"

namespace zyv::core {

namespace fs = std::filesystem;

namespace {

std::mutex& writer_mutex() {
    static std::mutex m;
    return m;
}
WorkspaceWriter& writer_slot() {
    static WorkspaceWriter w;
    return w;
}
WorkspaceWriter registered_writer() {
    std::lock_guard lock(writer_mutex());
    return writer_slot();
}

std::atomic<bool> split_done{false};

// Per state file: its dropped values were reported already, as it is now.
using PartsQuiet = std::array<bool, kSettingsPartCount>;

bool path_exists(const fs::path& p) {
    std::error_code ec;
    return fs::exists(p, ec);
}

// The label a warning names a part by.
std::string_view label(SettingsPart part) {
    return kSettingsPartLabels[std::size_t(part)];
}

// A state file that read but did not decode: warn without any value, and
// keep a copy before the next save of the part replaces it.
template <class T>
void reset_part(SettingsPart part, const fs::path& path, std::string_view text,
                const base::Error& error) {
    auto key = failing_key_of_text<T>(text);
    warn_broken_once(path, text,
                     fmt::format("{}: resetting {}: {}", label(part), path.string(),
                                 redacted_error(error, key)));
    keep_broken_copy(path, text);
}

// One of the five files beside settings.json: its record, or none when the
// file cannot be read (the caller then falls back to the old single file).
template <class T>
std::optional<T> read_part(SettingsPart part, const T& defaults) {
    fs::path path = settings_part_path(part);
    auto text = base::read_file(path);
    if (!text) return std::nullopt;
    auto record = from_text<T>(*text);
    if (record) return std::move(*record);
    reset_part<T>(part, path, *text, record.error());
    return defaults;
}

// windows, session and accounts: from their file, else from the whole old
// top-level object.
template <class T>
void load_split_part(SettingsPart part, T& into, const Json& old, const PartsQuiet& quiet) {
    {
        QuietDrops hush(quiet[std::size_t(part)]);
        if (auto r = read_part<T>(part, into)) {
            into = std::move(*r);
            return;
        }
    }
    if (old.is_null()) return;
    QuietDrops hush(quiet[std::size_t(SettingsPart::preferences)]);
    auto r = from_value<T>(old);
    if (r) {
        into = std::move(*r);
    } else {
        warn_broken_once(settings_path(), old.dump(),
                         fmt::format("settings: reading the old file's contents: {}",
                                     redacted_error(r.error(), failing_key<T>(old))));
    }
}

// The look when workspace.json cannot be read: the old single file held the
// bundle, its appearance and the layout keys side by side at its top level.
LookState look_from_old(const Json& old, LookState look) {
    if (auto b = from_value<WorkspaceBundle>(old)) look.bundle = std::move(*b);
    if (auto a = from_value<AppearanceBundle>(old)) look.bundle.appearance = std::move(*a);
    if (!old.is_object()) return look;
    if (auto it = old.find("layout"); it != old.end() && !it->is_null()) look.layout = *it;
    if (auto it = old.find("active_layout"); it != old.end() && it->is_string())
        look.active_layout = it->get<std::string>();
    if (auto it = old.find("layout_edits"); it != old.end() && it->is_object()) {
        if (auto edits = read_layout_edit_map(*it)) look.layout_edits = std::move(*edits);
    }
    return look;
}

void write_presplit_backup(const fs::path& settings, std::string_view text) {
    fs::path backup = settings;
    backup.replace_extension("json.bak-presplit");
    if (path_exists(backup)) return;
    fs::path temp = backup;
    temp += ".tmp";
    // It is a copy of the old file, secrets and all: private like the original.
    auto r = base::write_file_atomic(backup, temp, text, base::FileMode::Private);
    if (!r)
        base::log_warn(kSettingsTarget, "settings: backing up to {}: {}", backup.string(),
                       r.error().message);
}

void move_old_workspaces(const Json& old, const WorkspaceWriter& writer) {
    if (!old.is_object()) return;
    auto it = old.find("workspaces");
    if (it == old.end() || !it->is_array()) return;
    auto list = from_value<std::vector<WorkspaceBundle>>(*it);
    if (!list || list->empty()) return;
    base::log_info(kSettingsTarget, "settings: moving {} workspaces to files", list->size());
    for (auto& bundle : *list) writer(std::move(bundle));
}

// Steps 1 to 3: the preferences, and the parsed old value (null when absent
// or unreadable).
Settings load_preferences(const std::optional<std::string>& text, Json& old) {
    old = nullptr;
    if (!text) return default_settings();
    fs::path path = settings_path();
    auto parsed = parse_json(*text);
    if (!parsed) {
        warn_broken_once(
            path, *text,
            fmt::format("settings: resetting {}: {}", path.string(), parsed.error().message));
        keep_broken_copy(path, *text);
        return default_settings();
    }
    old = std::move(*parsed);
    if (old.is_null()) return default_settings();
    auto prefs = from_value<Settings>(old);
    if (prefs) return std::move(*prefs);
    warn_broken_once(path, *text,
                     fmt::format("settings: resetting {}: {}", path.string(),
                                 redacted_error(prefs.error(), failing_key<Settings>(old))));
    keep_broken_copy(path, *text);
    return default_settings();
}

}  // namespace

fs::path settings_part_path(SettingsPart part) {
    switch (part) {
        case SettingsPart::preferences: return settings_path();
        case SettingsPart::look: return workspace_file_path();
        case SettingsPart::windows: return windows_path();
        case SettingsPart::session: return session_path();
        case SettingsPart::accounts: return accounts_path();
        case SettingsPart::presets: return presets_path();
    }
    return settings_path();
}

void register_workspace_writer(WorkspaceWriter writer) {
    std::lock_guard lock(writer_mutex());
    if (!writer_slot()) writer_slot() = std::move(writer);
}

namespace {

// The record a read scope on this thread hands out, and the write count it
// was read at.
struct ScopedRecord {
    bool open = false;
    std::shared_ptr<const Settings> record;
    std::uint64_t writes_seen = 0;
};
thread_local ScopedRecord scoped_record;

// What a state file is on disk: a file replaced (a new inode), grown,
// shrunk or touched no longer matches.
struct FileStamp {
    std::string path;
    bool exists = false;
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    std::int64_t mtime_ns = 0;
    bool operator==(const FileStamp&) const = default;
};

std::int64_t ns_of(const timespec& t) {
    return std::int64_t(t.tv_sec) * 1'000'000'000 + t.tv_nsec;
}

// A file changed within this long before it was read may change again with
// the same stamp: file times move in ticks of the kernel's coarse clock.
constexpr std::int64_t kRacyNs = 2'000'000'000;

struct FileStamps {
    std::array<FileStamp, kSettingsPartCount> files;
    // No file was changed just before the stamps were taken.
    bool settled = true;
    bool operator==(const FileStamps& o) const { return files == o.files; }
};

FileStamps stamp_state_files() {
    FileStamps out;
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    for (std::size_t i = 0; i < kSettingsPartCount; ++i) {
        FileStamp& f = out.files[i];
        f.path = settings_part_path(SettingsPart(i)).string();
        struct stat st {};
        if (::stat(f.path.c_str(), &st) != 0) continue;
        f.exists = true;
        f.device = st.st_dev;
        f.inode = st.st_ino;
        f.size = st.st_size;
        f.mtime_ns = ns_of(st.st_mtim);
        if (ns_of(now) - f.mtime_ns < kRacyNs) out.settled = false;
    }
    return out;
}

// The last record read inside a read scope, on any thread, with the stamps
// its files had just before: a later scope takes it again while no file
// changed and this process wrote none, instead of reading and decoding six
// files anew (the settings window's search opens one per keystroke).
struct LastRead {
    std::mutex mutex;
    std::shared_ptr<const Settings> record;
    FileStamps stamps;
    std::uint64_t writes = 0;
};
LastRead& last_read() {
    static auto* l = new LastRead;  // read by threads that may end after statics
    return *l;
}

std::shared_ptr<const Settings> read_or_reuse(std::uint64_t writes) {
    FileStamps stamps = stamp_state_files();
    auto& last = last_read();
    if (stamps.settled) {
        std::lock_guard lock(last.mutex);
        if (last.record && last.writes == writes && last.stamps == stamps) return last.record;
    }
    auto record = std::make_shared<const Settings>(read_settings_files());
    // A write begun while the files were read counts as unseen: read again.
    if (stamps.settled && state_file_writes() == writes) {
        std::lock_guard lock(last.mutex);
        last.record = record;
        last.stamps = std::move(stamps);
        last.writes = writes;
    }
    return record;
}

}  // namespace

SettingsReadScope::SettingsReadScope() : outermost_(!scoped_record.open) {
    scoped_record.open = true;
}

SettingsReadScope::~SettingsReadScope() {
    if (!outermost_) return;
    scoped_record = ScopedRecord{};
}

std::shared_ptr<const Settings> shared_settings() {
    if (!scoped_record.open) return std::make_shared<const Settings>(read_settings_files());
    const std::uint64_t writes = state_file_writes();
    if (!scoped_record.record || scoped_record.writes_seen != writes) {
        scoped_record.record = read_or_reuse(writes);
        scoped_record.writes_seen = writes;
    }
    return scoped_record.record;
}

Settings load_settings() {
    if (!scoped_record.open) return read_settings_files();
    return *shared_settings();
}

namespace {

Settings read_state_files(const PartsQuiet& quiet) {
    const auto hush_of = [&quiet](SettingsPart part) { return quiet[std::size_t(part)]; };
    std::optional<std::string> text;
    if (auto t = base::read_file(settings_path())) {
        if (is_valid_utf8(*t)) {
            text = std::move(*t);
        } else {
            // Read as absent, so the next change of a preference replaces it.
            warn_broken_once(
                settings_path(), *t,
                fmt::format("settings: resetting {}: stream did not contain valid UTF-8",
                            settings_path().string()));
            keep_broken_copy(settings_path(), *t);
        }
    }
    Json old;
    Settings s;
    {
        QuietDrops hush(hush_of(SettingsPart::preferences));
        s = load_preferences(text, old);
    }

    if (text) {
        data_dir();
        s.pending_split = !path_exists(workspace_file_path()) || !path_exists(windows_path()) ||
                          !path_exists(session_path()) || !path_exists(accounts_path());
        if (s.pending_split) {
            WorkspaceWriter writer = registered_writer();
            if (writer && !split_done.exchange(true)) {
                write_presplit_backup(settings_path(), *text);
                move_old_workspaces(old, writer);
            }
        }
    }

    std::optional<LookState> look;
    {
        QuietDrops hush(hush_of(SettingsPart::look));
        look = read_part<LookState>(SettingsPart::look, s.look);
    }
    if (look) {
        s.look = std::move(*look);
    } else if (!old.is_null()) {
        QuietDrops hush(hush_of(SettingsPart::preferences));
        s.look = look_from_old(old, std::move(s.look));
    }
    load_split_part(SettingsPart::windows, s.windows, old, quiet);
    load_split_part(SettingsPart::session, s.session, old, quiet);
    load_split_part(SettingsPart::accounts, s.accounts, old, quiet);
    std::optional<PresetsState> presets;
    {
        QuietDrops hush(hush_of(SettingsPart::presets));
        presets = read_part<PresetsState>(SettingsPart::presets, PresetsState{});
    }
    s.presets = presets ? std::move(*presets) : PresetsState{};

    normalise_loaded(s, old);
    return s;
}

}  // namespace

namespace {

// A state file as it was when its dropped values were last reported. A file
// changed within the racy window carries its digest, taken before it was
// decoded: a file that changes while it is read may be reported twice, never
// not at all.
struct ReportedFile {
    FileStamp stamp;
    std::optional<base::Sha256Digest> digest;
    std::uint64_t sink = 0;
};

}  // namespace

Settings read_settings_files() {
    // Every service reads the settings at start: a file read again as it was
    // when its dropped values were reported is not reported again, whatever
    // the other files did meanwhile (the session is written while music
    // plays). The sink counts too: what the start-up's discarding sink
    // swallowed is reported again once the log is installed.
    static std::mutex mutex;
    static std::array<std::optional<ReportedFile>, kSettingsPartCount> reported;
    const FileStamps stamps = stamp_state_files();
    const std::uint64_t sink = base::log_sink_generation();
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    PartsQuiet quiet{};
    std::array<bool, kSettingsPartCount> racy{};
    std::array<std::optional<base::Sha256Digest>, kSettingsPartCount> digests;
    for (std::size_t i = 0; i < kSettingsPartCount; ++i) {
        const auto& file = stamps.files[i];
        racy[i] = file.exists && ns_of(now) - file.mtime_ns < kRacyNs;
        bool by_digest = racy[i];
        {
            std::lock_guard lock(mutex);
            if (reported[i] && reported[i]->digest) by_digest = true;
        }
        if (by_digest)
            if (auto text = base::read_file(file.path)) digests[i] = base::sha256(*text);
        std::lock_guard lock(mutex);
        auto& seen = reported[i];
        if (seen && seen->stamp == file && seen->sink == sink &&
            (!seen->digest || seen->digest == digests[i])) {
            quiet[i] = true;
            // The same bytes, their stamp now settled: the stamp tells from
            // here on.
            if (!racy[i]) seen->digest.reset();
        }
    }
    Settings s = read_state_files(quiet);
    std::lock_guard lock(mutex);
    for (std::size_t i = 0; i < kSettingsPartCount; ++i)
        if (!quiet[i])
            reported[i] = ReportedFile{stamps.files[i], racy[i] ? digests[i] : std::nullopt, sink};
    return s;
}

}  // namespace zyv::core
