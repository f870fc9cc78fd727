/*
 * Runs one metadata-matching session for a track and keeps at most one window per track and
 * requester. open_tag_matcher builds the TagMatch, hooks it to its window and calls start, which
 * launches the tag read and the first search side by side. Search and identification both end in
 * apply_search_result, and the read ends in apply_file_values; whichever arrives later settles
 * which fields are armed. The UI thread alone changes the state, workers get copies, and refresh
 * announces each step to the view. apply then turns the armed fields into edits for the linked
 * editor or the file.
 */
#include "app/tags/matcher/tag_match.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QQuickWindow>
#include <QThreadPool>
#include <QUrl>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>

#include "app/matching/match_score.h"
#include "app/tags/editor/save_pool.h"
#include "app/tags/editor/tag_editor_controller.h"
#include "app/tasks/off_thread.h"
#include "app/tasks/open_windows.h"
#include "app/tools/console/console_window.h"
#include "base/log.h"
#include "i18n/messages.h"
#include "i18n/reason_text.h"
#include "i18n/time_texts.h"
#include "library/projection/row_view.h"
#include "library/tag_writer/write_tags_atomic.h"
#include "net/providers/lookups.h"
#include "net/providers/switches.h"
#include "panel_api/windows/panel_window_host.h"
#include "panel_api/windows/workspace_windows.h"
#include "panel_kit/text/qt_text.h"
#include "playback/streams/fingerprint.h"
#include "services/catalogue/library.h"
#include "services/player/backdrop.h"

namespace zyv::tags::matcher {

namespace {

using tasks::off_thread;

using library::TagFieldKind;
constexpr std::string_view kTarget = "zyv::tags::matcher";
constexpr int kDebounceMs = 350;

using panel_kit::qt_text;

// Strips white space at both ends only, so " Low  Tide " becomes "Low  Tide" with its inner spaces
// kept.
std::string trimmed(const std::string& s) {
    return QString::fromStdString(s).trimmed().toStdString();
}

}  // namespace

// The position in this table is the field's index everywhere: in current_, armed_, the compare
// rows and toggleArm. candidate_value repeats the same order by hand, so a field added or moved
// here must change there too, along with kMatchFieldCount.
const std::array<MatchField, kMatchFieldCount> kMatchFields = {{
    {"Title", TagFieldKind::Title},
    {"Artist", TagFieldKind::Artist},
    {"Artist Sort", TagFieldKind::ArtistSort},
    {"Album Artist", TagFieldKind::AlbumArtist},
    {"Album Artist Sort", TagFieldKind::AlbumArtistSort},
    {"Album", TagFieldKind::Album},
    {"Year", TagFieldKind::Year},
    {"Track", TagFieldKind::TrackNo},
    {"Disc", TagFieldKind::DiscNo},
}};

// Hands back a reference into the candidate, so it stays valid only as long as that candidate
// does; the callers here use it before results_ can change. Index 8 is the disc, and so is
// anything above it, because the default case catches the rest.
const std::string& candidate_value(const net::TagCandidate& c, std::size_t i) {
    switch (i) {
        case 0: return c.title;
        case 1: return c.artist;
        case 2: return c.artist_sort;
        case 3: return c.album_artist;
        case 4: return c.album_artist_sort;
        case 5: return c.album;
        case 6: return c.year;
        case 7: return c.track;
        default: return c.disc;
    }
}

TagMatch::TagMatch(QPointer<services::Library> library, library::TrackLocation track,
                   std::optional<EditorLink> link, QObject* parent)
    : tasks::ArtPageController(parent),
      library_(std::move(library)),
      track_(std::move(track)),
      link_(std::move(link)),
      search_(this, kDebounceMs, [this] { run_search(); }) {
    // A track the catalogue does not know leaves the names empty and the length unset; the window
    // still opens and the user can type the names.
    if (library_) {
        if (auto found = library_->catalog_read_track(track_)) {
            title_ = found->second.title;
            artist_ = found->second.artist;
            album_ = found->second.album;
            const auto projection = library_->projection();
            const auto& rows = library_->row_of();
            // The row number comes from a separate map, so it is checked against the projection's
            // row count before it is used as an index.
            if (auto it = rows.find(found->first);
                projection && it != rows.end() && it->second < projection->row_count()) {
                const auto row = library::track_row(*projection, it->second);
                // A duration of 0 counts as unknown and leaves length_ unset, while 215400 ms
                // becomes 215.4 seconds.
                if (row.duration_ms != 0) length_ = double(row.duration_ms) / 1000.0;
            }
        }
    }
    // Fixed here for the window's life: later edits of artist or title change the query but not
    // this label. Title "Low" by "Ann" gives "Low - Ann", and without an artist just "Low".
    label_ = artist_.empty() ? title_ : title_ + " - " + artist_;
    // Identification fingerprints a whole file by its path, so it is offered only for tracks with
    // sub 0. It is decided once, which the CONSTANT property relies on.
    identify_available_ = net::acoustid_enabled() && track_.sub == 0;
}

QString TagMatch::tagging() const {
    return qt_text(i18n::tr("tags-matcher-tagging", {{"track", label_}}));
}

QString TagMatch::failure() const {
    if (phase_ != Phase::Failed) return {};
    return qt_text(
        i18n::tr("tags-matcher-search-failed", {{"error", i18n::reason_text(failure_)}}));
}

QString TagMatch::write_message() const {
    return write_message_ ? qt_text(editor::write_error_text(*write_message_)) : QString();
}

QString TagMatch::phase() const {
    switch (phase_) {
        case Phase::Searching: return QStringLiteral("searching");
        case Phase::Loaded: return QStringLiteral("loaded");
        case Phase::Failed: return QStringLiteral("failed");
    }
    return {};
}

// An empty result list gives no text, rather than a count of zero.
QString TagMatch::match_count() const {
    if (phase_ != Phase::Loaded || results_.empty()) return {};
    return qt_text(
        i18n::tr("tags-matcher-match-count", {{"count", std::int64_t(results_.size())}}));
}

QVariantList TagMatch::candidate_rows() const {
    QVariantList rows;
    for (std::size_t i = 0; i < results_.size(); ++i) {
        const auto& c = results_[i];
        std::vector<std::string> parts;
        if (!c.album.empty()) parts.push_back(c.album);
        if (!c.year.empty()) parts.push_back(c.year);
        // The duration is in seconds and is rounded to whole milliseconds, so 215.4 becomes
        // 215400. The clamp comes before the cast, so a negative or very long value ends at the
        // limits of 32 bits instead of wrapping.
        if (c.duration)
            parts.push_back(i18n::format_clock_ms(
                std::uint32_t(std::clamp(std::llround(*c.duration * 1000.0), 0LL, 4294967295LL))));
        std::string meta;
        for (const auto& p : parts) meta += (meta.empty() ? "" : "  ") + p;
        rows.push_back(QVariantMap{{"title", qt_text(c.title)},
                                   {"provider", QString::fromLatin1(c.source)},
                                   {"percent", qt_text(matching::match_percent_text(c.score))},
                                   {"bright", matching::match_is_bright(c.score)},
                                   {"fill", matching::match_bar_fill(c.score)},
                                   {"meta", qt_text(meta)},
                                   {"picked", picked_ == i}});
    }
    return rows;
}

QVariantList TagMatch::compare_rows() const {
    QVariantList rows;
    // picked_ keeps its old value while a new search empties results_, so the index is checked
    // against the size before each use, here and in rearm_fields, match_edits and apply.
    if (phase_ != Phase::Loaded || !picked_ || *picked_ >= results_.size()) return rows;
    const auto& c = results_[*picked_];
    for (std::size_t i = 0; i < kMatchFieldCount; ++i) {
        const std::string& value = candidate_value(c, i);
        // A value the candidate lacks is never shown as a difference: with "1999" in the file and
        // nothing in the candidate, differs is false.
        const bool differs = !value.empty() && value != current_[i];
        rows.push_back(QVariantMap{{"label", QString::fromLatin1(kMatchFields[i].label)},
                                   {"current", current_[i].empty() ? "-" : qt_text(current_[i])},
                                   {"value", value.empty() ? "-" : qt_text(value)},
                                   {"differs", differs},
                                   {"armed", armed_[i]}});
    }
    return rows;
}

// The first obstacle found is the one reported, from the search itself down to the pick, the armed
// fields and a running write.
QString TagMatch::blocked_reason() const {
    switch (phase_) {
        // Fixed English in every language, like the Apply it stands beside.
        case Phase::Searching: return QStringLiteral("Searching...");
        case Phase::Failed: return qt_text(i18n::tr("tags-matcher-blocked-no-match"));
        case Phase::Loaded: break;
    }
    if (results_.empty()) return qt_text(i18n::tr("tags-matcher-blocked-no-match"));
    if (!picked_ || *picked_ >= results_.size())
        return qt_text(i18n::tr("tags-matcher-blocked-pick"));
    if (std::none_of(armed_.begin(), armed_.end(), [](bool b) { return b; }))
        return qt_text(i18n::tr("tags-matcher-blocked-arm"));
    if (writing_) return qt_text(i18n::tr("tags-matcher-blocked-writing"));
    return {};
}

// The bindings share one changed signal, so any change of shown state must end here. The revision
// goes up first, so a handler of the signal already reads the new number.
void TagMatch::refresh() {
    ++revision_;
    Q_EMIT changed();
}

net::TrackQuery TagMatch::build_match_query() const {
    net::TrackQuery query;
    query.duration = length_;
    // Trimmed for the query only; artist_ and title_ keep what the user typed, so a space at the
    // end does not vanish from the field in mid-typing.
    query.artist = trimmed(artist_);
    query.title = trimmed(title_);
    query.album = album_;
    return query;
}

void TagMatch::search_matches(bool debounce) {
    results_.clear();
    failure_.clear();
    phase_ = Phase::Searching;
    refresh();
    // Whatever search or identification was waiting or running is dropped.
    search_.restart(debounce);
}

void TagMatch::run_search() {
    // The query is built on the UI thread when the search really begins, so it holds the latest
    // edits, and the worker gets its own copy instead of reading members.
    search_.run<Candidates>([query = build_match_query()] { return net::find_tags(query); },
                            [this](Candidates found) { apply_search_result(std::move(found)); });
}

void TagMatch::apply_search_result(Candidates result) {
    if (!result) {
        base::log_warn(kTarget, "metadata search: {}", result.error().message);
        phase_ = Phase::Failed;
        // The raw message is stored and worded by failure() at each read, so it follows a change
        // of language.
        failure_ = result.error().message;
        results_.clear();
        refresh();
        return;
    }
    results_ = std::move(*result);
    // Candidates come best first, so index 0 preselects the best one.
    picked_ = results_.empty() ? std::nullopt : std::optional<std::size_t>(0);
    phase_ = Phase::Loaded;
    // Must follow the change to Loaded, since rearm_fields returns at once in any other phase.
    rearm_fields();
    refresh();
}

// Arms exactly the fields where the candidate has a value that differs from the file's, replacing
// any choice made by hand. With "1999" in the file, "2001" arms the year, while "1999" or an empty
// value leaves it unarmed.
void TagMatch::rearm_fields() {
    if (phase_ != Phase::Loaded || !picked_ || *picked_ >= results_.size()) return;
    const auto& c = results_[*picked_];
    for (std::size_t i = 0; i < kMatchFieldCount; ++i) {
        const std::string& value = candidate_value(c, i);
        armed_[i] = !value.empty() && value != current_[i];
    }
}

void TagMatch::apply_file_values(base::Result<library::FieldListing> result) {
    // A failed read leaves the current values as they were.
    if (!result) return;
    for (std::size_t i = 0; i < kMatchFieldCount; ++i) {
        // Cleared first, so a field the listing lacks ends up empty. If a kind is listed twice,
        // the first entry counts.
        current_[i].clear();
        for (const auto& [field, text] : *result)
            if (field.kind == kMatchFields[i].kind) {
                current_[i] = text;
                break;
            }
    }
    // If the search finished first, its fields were armed against empty current values, so they
    // are worked out again. If it is still running this does nothing, and apply_search_result arms
    // them later.
    rearm_fields();
    refresh();
}

TagEdits TagMatch::match_edits() const {
    TagEdits edits;
    if (!picked_ || *picked_ >= results_.size()) return edits;
    const auto& c = results_[*picked_];
    for (std::size_t i = 0; i < kMatchFieldCount; ++i) {
        const std::string& value = candidate_value(c, i);
        // An armed field whose value equals the file's makes no edit. An empty value can pass when
        // the user armed it by hand: "1999" against nothing gives an edit with empty text.
        if (armed_[i] && value != current_[i])
            edits.emplace_back(library::TagField{kMatchFields[i].kind, {}, {}}, value);
    }
    return edits;
}

void TagMatch::editArtist(const QString& text) {
    artist_ = text.toStdString();
    search_matches(true);
}

void TagMatch::editTitle(const QString& text) {
    title_ = text.toStdString();
    search_matches(true);
}

void TagMatch::searchNow() {
    search_matches(false);
}

void TagMatch::pick(int index) {
    if (index < 0) return;
    // Only the lower bound is checked here; code that reads the candidate checks the upper one.
    // Arming starts afresh for the new pick, so toggles made for the previous one are lost.
    picked_ = std::size_t(index);
    rearm_fields();
    refresh();
}

void TagMatch::toggleArm(int field) {
    if (field < 0 || std::size_t(field) >= kMatchFieldCount) return;
    armed_[std::size_t(field)] = !armed_[std::size_t(field)];
    refresh();
}

void TagMatch::identify() {
    const net::TrackQuery query = build_match_query();
    std::uint32_t seconds = 0;
    // Rounded to whole seconds, so 215.6 becomes 216. A length under half a second rounds to 0 and
    // counts as no length.
    if (length_) seconds = std::uint32_t(std::clamp(std::llround(*length_), 0LL, 4294967295LL));
    const bool has_length = length_ && seconds != 0;
    const std::string no_length = i18n::tr("tags-matcher-identify-no-duration");
    results_.clear();
    failure_.clear();
    phase_ = Phase::Searching;
    // A search still waiting or running is dropped, so its candidates cannot land in place of the
    // identified ones.
    search_.drop();
    refresh();
    search_.run<Candidates>(
        [query, path = track_.path, seconds, has_length, no_length]() -> Candidates {
            auto print = playback::streams::fingerprint_file(path);
            if (!print) return base::fail(print.error().message);
            std::uint32_t secs = seconds;
            // The duration measured with the fingerprint wins over the catalogue's, which only
            // fills in when there is none. With neither, the identification fails before any
            // lookup is made.
            if (print->duration_secs)
                secs = *print->duration_secs;
            else if (!has_length)
                return base::fail(no_length);
            base::log_debug(kTarget, "acoustid identify: {}s", secs);
            return net::identify_track(print->fingerprint, secs, query);
        },
        [this](Candidates found) { apply_search_result(std::move(found)); });
}

void TagMatch::apply() {
    // Checked again here whatever the view shows; writing_ stops a second write from starting
    // while one runs.
    if (writing_ || phase_ != Phase::Loaded || !picked_ || *picked_ >= results_.size()) return;
    TagEdits edits = match_edits();
    // Nothing to change counts as done, so the window closes without a write.
    if (edits.empty()) {
        Q_EMIT closeRequested();
        return;
    }
    if (link_) {
        // The user saves in the editor; a closed editor drops the edits.
        if (link_->editor) link_->editor->apply_match(link_->file, edits);
        Q_EMIT closeRequested();
        return;
    }
    // Set before the job starts; from here apply and cancel do nothing until finish_write clears
    // it.
    writing_ = true;
    write_message_.reset();
    refresh();
    std::vector<library::TagEdit> writes;
    for (const auto& [field, value] : edits) writes.push_back({field, value});
    QPointer<TagMatch> self(this);
    const bool cue = track_.sub != 0;
    // The worker returns no value on success and the writer's message on failure. It holds copies
    // only, and the callback back here does nothing if the view has gone.
    off_thread<std::optional<std::string>>(
        [path = track_.path, cue, writes]() -> std::optional<std::string> {
            auto written = library::write_tags(path, cue, false, writes, {});
            if (written) return std::nullopt;
            return written.error().message;
        },
        [self, writes](std::optional<std::string> error) {
            if (!self) return;
            // The catalogue gets the same edits only after the file took them, so a failed write
            // leaves it unchanged.
            if (!error && self->library_)
                self->library_->catalog_edit_tracks({{self->track_.path, writes}},
                                                    {self->track_.sub});
            self->finish_write(std::move(error));
        });
}

// On success writing_ stays set, so nothing can start another write while the window closes. On
// failure it is cleared, and the user can read the message and apply again.
void TagMatch::finish_write(std::optional<std::string> error) {
    if (!error) {
        Q_EMIT closeRequested();
        return;
    }
    writing_ = false;
    write_message_ = std::move(error);
    refresh();
}

void TagMatch::cancel() {
    if (!writing_) Q_EMIT closeRequested();
}

void TagMatch::openConsole() {
    tools::console::open_console_later();
}

void TagMatch::start() {
    QPointer<TagMatch> self(this);
    using Read = base::Result<library::FieldListing>;
    // The read and the search do not wait for each other and may finish in either order; both
    // handlers arm the fields.
    off_thread<Read>([path = track_.path] { return library::read_tag_fields(path); },
                     [self](Read read) {
                         if (self) self->apply_file_values(std::move(read));
                     });
    search_matches(false);
}

namespace {

// One opened matcher. Everything but the window is its identity, used to find it again when the
// same request comes.
struct Entry {
    std::string source;
    std::string path;
    std::uint16_t sub = 0;
    bool linked = false;
    QPointer<editor::TagEditorController> requester;  // null once that editor closed
    QPointer<QQuickWindow> window;
};

std::vector<Entry>& registry() {
    static std::vector<Entry> entries;
    return entries;
}

}  // namespace

void open_tag_matcher(QPointer<services::Library> library, library::TrackLocation track,
                      std::optional<EditorLink> link) {
    const std::string source = track.source ? *track.source : std::string();
    const bool linked = link.has_value();
    QPointer<editor::TagEditorController> requester = link ? link->editor : nullptr;
    auto same = [&](const Entry& e) {
        // Compared as paths rather than strings, so a doubled separator does not make another
        // file.
        if (e.source != source || e.sub != track.sub ||
            std::filesystem::path(e.path) != std::filesystem::path(track.path) ||
            e.linked != linked)
            return false;
        // The requester must still be alive: two closed editors both read as null and would
        // otherwise look like the same one.
        return !linked || (e.requester && e.requester == requester);
    };
    auto& entries = registry();
    if (tasks::raise_open_window(entries, same)) return;
    // Copies what it needs before the next line moves track and link away.
    Entry entry{source, track.path, track.sub, linked, requester, nullptr};
    auto* view = new TagMatch(std::move(library), std::move(track), std::move(link));
    // The cover behind it is the one the front workspace window plays.
    if (auto front = panel_api::find_open_window())
        view->set_art(front->second.now_playing_art.data());
    panel_api::ChildWindowRequest request;
    request.title_text = panel_api::message_title("tags-matcher-window-title");
    request.size = QSizeF(760, 560);
    request.min_size = QSizeF(560, 400);
    request.content = QUrl(QStringLiteral("qrc:/qt/qml/Zyv/App/qml/TagMatchView.qml"));
    QQuickWindow* window =
        panel_api::open_child_window(std::move(request), QStringLiteral("matcher"), view);
    if (!window) return;
    QObject::connect(view, &TagMatch::closeRequested, window, [window] { window->close(); });
    entry.window = window;
    entries.push_back(std::move(entry));
    // Started last, once closeRequested is connected and the window is registered.
    view->start();
}

std::size_t open_tag_matchers() {
    return tasks::count_open_windows(registry());
}

}  // namespace zyv::tags::matcher
