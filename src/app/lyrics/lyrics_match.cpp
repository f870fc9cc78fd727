// The settings record first: it has a field named like a Qt keyword macro.
#include "core/settings/settings.h"

#include "app/lyrics/lyrics_match.h"

#include <QVariantMap>

#include <algorithm>
#include <limits>

#include "app/matching/match_score.h"
#include "app/tools/console/console_window.h"
#include "base/log.h"
#include "core/settings/paths.h"
#include "core/settings/white_space.h"
#include "i18n/messages.h"
#include "i18n/reason_text.h"
#include "i18n/time_texts.h"
#include "net/providers/lookups.h"
#include "panel_kit/i18n/i18n.h"
#include "panel_kit/text/qt_text.h"
#include "services/plugins/catalogue.h"
#include "services/plugins/source_calls.h"
#include "services/ui_job.h"

namespace zyv::lyrics {

namespace {

using panel_kit::qt_text;

// Searches use the trimmed names, while artist_ and title_ keep the spaces as typed.
std::string trimmed(const QString& text) {
    return std::string(core::trim_white(text.toStdString()));
}

}  // namespace

// Wires the three calls to the real services. An error from the plugin stays an error, while a
// plugin that has no lyrics gives an empty optional, so lookup_lyrics logs only the first case.
LyricsProviders default_lyrics_providers() {
    LyricsProviders p;
    p.plugin = [](const PluginLyricsSource& source,
                  const LyricsQuery& query) -> base::Result<std::optional<Candidate>> {
        services::plugins::LyricsSource asked{services::plugins::source_key_of(source.plugin_id),
                                              source.track_key, source.label};
        // A duration of 0 stands for unknown here and is replaced below when the query has one.
        services::plugins::LyricsSubject subject{query.artist, query.title, query.album, 0};
        if (query.duration)
            subject.duration_ms =
                static_cast<std::uint32_t>(std::clamp(*query.duration * 1000.0, 0.0, 4294967295.0));
        auto got = services::plugins::plugin_lyrics(asked, subject);
        if (!got) return base::Unexpected<base::Error>(got.error());
        if (!*got) return std::optional<Candidate>{};
        Candidate c;
        // The duration is the query's own, not one reported by the plugin.
        c.duration = query.duration;
        c.artist = (*got)->subject.artist;
        c.title = (*got)->subject.title;
        c.album = (*got)->subject.album;
        c.lyrics = (*got)->text;
        // The label of the source stands in when the answer names no provider, so the tag in the
        // list isn't blank.
        c.source = (*got)->provider.empty() ? source.label : (*got)->provider;
        // A plugin answer gets the full score without any comparison of names.
        c.score = 1.0f;
        c.synced = (*got)->synced;
        return std::optional<Candidate>{std::move(c)};
    };
    p.lrclib = [](const LyricsQuery& query) {
        return net::find_lyrics({query.duration, query.artist, query.title, query.album});
    };
    p.save = [](const library::LyricsKey& key, const std::string& text) {
        const std::filesystem::path folder = core::lyrics_dir();
        // Saves over the place where the key's lyrics are found now, looked up at the time of the
        // save.
        return library::save_lyrics(key, find_saved_lyrics(key, folder), text, &folder);
    };
    return p;
}

// Runs inside the search job and works only on its arguments. The plugin and lrclib are asked
// independently, so a failure of one doesn't stop the other.
SearchOutcome lookup_lyrics(const LyricsQuery& query,
                            const std::optional<PluginLyricsSource>& source,
                            const PluginAnswer& kept, const LyricsProviders& providers) {
    SearchOutcome out{std::nullopt, std::vector<Candidate>{}};
    // An answer kept from an earlier search is reused, so correcting the title asks lrclib again
    // but not the plugin.
    if (kept) {
        out.plugin = *kept;
    } else if (source && providers.plugin) {
        if (auto got = providers.plugin(*source, query))
            out.plugin = std::move(*got);
        else
            base::log_warn(kMatcherTarget, "lyrics from {}: {}", source->plugin_id,
                           got.error().message);
    }
    // lrclib needs both names. Without them its part stays an empty list, not an error, and a
    // plugin result can still be shown alone.
    if (!query.artist.empty() && !query.title.empty() && providers.lrclib)
        out.lrclib = providers.lrclib(query);
    return out;
}

// Puts the plugin's candidate first, which makes it the one selected by default in
// show_lyrics_outcome. One plugin answer and three from lrclib give four rows, with the plugin's
// at index 0.
base::Result<std::vector<Candidate>> merge_lyrics_candidates(
    const std::optional<Candidate>& plugin, const base::Result<std::vector<Candidate>>& lrclib) {
    // Without a plugin candidate the lrclib result passes through as it is, including its error,
    // which then becomes the failed phase.
    if (!plugin) return lrclib;
    // With a plugin candidate in hand, an lrclib failure is only logged and the search still
    // counts as successful.
    if (!lrclib) {
        base::log_warn(kMatcherTarget, "lyrics search: {}", lrclib.error().message);
        return std::vector<Candidate>{*plugin};
    }
    std::vector<Candidate> out;
    out.reserve(lrclib->size() + 1);
    out.push_back(*plugin);
    out.insert(out.end(), lrclib->begin(), lrclib->end());
    return out;
}

// The reason why applying is not possible, or nothing when it is. The checks run from the broadest
// to the narrowest: the phase first, then an empty list, then no selection, and a running save
// last.
std::optional<std::string> blocked_reason(SearchPhase phase, std::size_t candidates,
                                          std::optional<std::size_t> selected, bool saving) {
    switch (phase) {
        case SearchPhase::searching: return std::string("Searching...");
        case SearchPhase::failed: return i18n::tr("lyrics-matcher-blocked-no-match");
        case SearchPhase::results: break;
    }
    if (candidates == 0) return i18n::tr("lyrics-matcher-blocked-no-match");
    if (!selected) return i18n::tr("lyrics-matcher-blocked-pick");
    if (saving) return i18n::tr("lyrics-matcher-blocked-saving");
    return std::nullopt;
}

std::string provider_tag(const Candidate& c) {
    return c.synced ? i18n::tr("lyrics-matcher-synced-tag", {{"provider", c.source}}) : c.source;
}

// Empty parts are skipped together with their separator: with no album the artist is followed
// directly by the clock time, and with no artist the line doesn't start with spaces.
std::string candidate_meta_line(const Candidate& c) {
    std::string out;
    auto add = [&](const std::string& item) {
        if (item.empty()) return;
        if (!out.empty()) out += "  ";
        out += item;
    };
    add(c.artist);
    add(c.album);
    if (c.duration) add(i18n::format_clock(*c.duration));
    return out;
}

// Splits at newlines without adding an empty line for a final one: "a\n" gives one line, while
// "a\n\nb" gives three.
std::vector<std::string> preview_lines(std::string_view lyrics) {
    std::vector<std::string> out;
    std::size_t start = 0;
    while (start < lyrics.size()) {
        std::size_t nl = lyrics.find('\n', start);
        const bool last = nl == std::string_view::npos;
        if (last) nl = lyrics.size();
        std::string_view line = lyrics.substr(start, nl - start);
        // A carriage return is removed only where a newline followed it, so CRLF text splits the
        // same as LF text.
        if (!last && !line.empty() && line.back() == '\r') line.remove_suffix(1);
        // Lines of white space alone become empty strings but keep their place, so gaps between
        // verses remain.
        const bool blank = core::trim_white(line).empty();
        out.emplace_back(blank ? std::string_view{} : line);
        // On the last line nl is the size of the text, so start passes the end and the loop stops.
        start = nl + 1;
    }
    return out;
}

// base_ copies the artist and title that artist_ and title_ then move out of the target. Members
// are initialized in the order of their declaration, so base_ has to be declared before those two.
LyricsMatchController::LyricsMatchController(LyricsTarget target, LyricsProviders providers,
                                             QObject* parent)
    : QObject(parent),
      key_(std::move(target.key)),
      base_{target.duration, target.artist, target.title, target.album},
      plugin_source_(std::move(target.plugin)),
      providers_(std::move(providers)),
      artist_(std::move(target.artist)),
      title_(std::move(target.title)) {
    // Its texts are looked up as they are read: a new language is read again.
    panel_kit::on_language_change(this, [this] { Q_EMIT changed(); });
    // duration_ms_ serves the label; the queries carry the duration in seconds from base_.
    if (target.duration)
        duration_ms_ = static_cast<std::uint32_t>(
            std::clamp(*target.duration * 1000.0, 0.0,
                       static_cast<double>(std::numeric_limits<std::uint32_t>::max())));
    debounce_.setSingleShot(true);
    // Each edit stops and restarts the timer, so keys typed 100 ms apart lead to one lookup, 350
    // ms after the last of them.
    debounce_.setInterval(350);
    connect(&debounce_, &QTimer::timeout, this, [this] {
        if (auto query = std::move(pending_)) {
            // Moving from an optional leaves it engaged with a moved-from value, so it must be
            // reset by hand or pending_ would still look like a waiting query.
            pending_.reset();
            start_lookup(std::move(*query));
        }
    });
    // The first search starts at once, with the names the target came with.
    lyrics_search(false);
}

void LyricsMatchController::editArtist(const QString& text) {
    artist_ = text.toStdString();
    lyrics_search(true);
}

void LyricsMatchController::editTitle(const QString& text) {
    title_ = text.toStdString();
    lyrics_search(true);
}

void LyricsMatchController::searchNow() {
    lyrics_search(false);
}

// Every search enters here, from typing or directly. It clears the old state first, then either
// fails for lack of names, waits for the timer or starts the lookup.
void LyricsMatchController::lyrics_search(bool debounce) {
    // The duration and album come from the target and can't be edited; only the two names are
    // replaced.
    LyricsQuery query = base_;
    query.artist = trimmed(qt_text(artist_));
    query.title = trimmed(qt_text(title_));
    selected_.reset();
    ++preview_top_;
    // Whatever search was waiting or running is dropped.
    ++generation_;
    debounce_.stop();
    pending_.reset();
    // With a plugin source the search goes on even without names, because the plugin is asked by
    // its track key; lookup_lyrics then leaves lrclib out.
    if (!plugin_source_ && (query.artist.empty() || query.title.empty())) {
        phase_ = SearchPhase::failed;
        // message_ holds a text key, not the words. failure_ has to be emptied with it, since
        // message() picks the wording with an error whenever failure_ is set.
        message_ = "lyrics-matcher-no-query";
        failure_.clear();
        results_.clear();
        Q_EMIT changed();
        return;
    }
    phase_ = SearchPhase::searching;
    message_.clear();
    results_.clear();
    Q_EMIT changed();
    if (debounce) {
        pending_ = std::move(query);
        debounce_.start();
    } else {
        start_lookup(std::move(query));
    }
}

void LyricsMatchController::start_lookup(LyricsQuery query) {
    // The number is taken when the lookup starts and compared when it ends. If a search begins as
    // 4 and another edit makes it 5, the result of 4 is dropped, even when it arrives last.
    const std::uint64_t generation = generation_;
    services::run_then_apply(
        this, "lyrics-search",
        [query = std::move(query), source = plugin_source_, kept = plugin_answer_,
         providers = providers_] { return lookup_lyrics(query, source, kept, providers); },
        [generation](LyricsMatchController& self, SearchOutcome outcome) {
            if (generation != self.generation_) return;  // a newer search started
            self.finish_lyrics_search(std::move(outcome));
        });
}

void LyricsMatchController::finish_lyrics_search(SearchOutcome outcome) {
    // Kept for the next lookup, which passes it back as kept; a result dropped as outdated doesn't
    // get this far.
    plugin_answer_ = outcome.plugin;
    show_lyrics_outcome(merge_lyrics_candidates(outcome.plugin, outcome.lrclib));
    Q_EMIT changed();
}

// Sets the phase, the list, the selection and the message together, so they agree when the caller
// emits changed.
void LyricsMatchController::show_lyrics_outcome(base::Result<std::vector<Candidate>> outcome) {
    if (!outcome) {
        base::log_warn(kMatcherTarget, "lyrics search: {}", outcome.error().message);
        phase_ = SearchPhase::failed;
        message_ = "lyrics-matcher-search-failed";
        failure_ = outcome.error().message;
        results_.clear();
        selected_.reset();
        return;
    }
    results_ = std::move(*outcome);
    // The best-placed row is preselected so that it can be applied without a click. An empty list
    // is still the results phase, and blocked_reason reports it as no match.
    selected_ = results_.empty() ? std::nullopt : std::optional<std::size_t>(0);
    phase_ = SearchPhase::results;
    message_.clear();
}

// Words the stored key when read. The raw failure goes through reason_text at the same point, so
// both parts follow the current language.
QString LyricsMatchController::message() const {
    if (message_.empty()) return {};
    return qt_text(failure_.empty() ? i18n::tr(message_)
                                    : i18n::tr(message_, {{"error", i18n::reason_text(failure_)}}));
}

QString LyricsMatchController::save_error() const {
    return save_error_ ? qt_text(i18n::reason_text(*save_error_)) : QString();
}

void LyricsMatchController::select(int index) {
    // The index comes from the view and may belong to a list that has since been replaced, so
    // anything out of range is ignored. The sign is checked before the cast, which would turn -1
    // into a huge number.
    if (phase_ != SearchPhase::results || index < 0 ||
        static_cast<std::size_t>(index) >= results_.size())
        return;
    selected_ = static_cast<std::size_t>(index);
    ++preview_top_;
    Q_EMIT changed();
}

void LyricsMatchController::apply() {
    if (saving_ || phase_ != SearchPhase::results || !selected_ || *selected_ >= results_.size())
        return;
    // Copied out of the list because a new search may clear results_ while the save is running.
    std::string text = results_[*selected_].lyrics;
    saving_ = true;
    save_error_.reset();
    Q_EMIT changed();
    // The save finishes even when the window closes first; only then is
    // nobody told.
    services::run_then_apply(
        this, "lyrics-save",
        [key = key_, text = std::move(text), save = providers_.save] {
            return save ? save(key, text) : base::Result<>{};
        },
        [](LyricsMatchController& self, base::Result<> saved) {
            // saving_ is left set on success, which keeps apply blocked while the window closes.
            // After a failure it is cleared, so the same row can be applied again.
            if (saved) {
                announce_lyrics_changed(self.key_);
                Q_EMIT self.closeRequested();
                return;
            }
            self.saving_ = false;
            self.save_error_ = saved.error().message;
            Q_EMIT self.changed();
        });
}

void LyricsMatchController::cancel() {
    // A lookup that finishes after this finds a different number and changes nothing. A save
    // already running isn't affected by it.
    ++generation_;
    debounce_.stop();
    Q_EMIT closeRequested();
}

// These words are what the view compares against, so they must stay the same in every language.
QString LyricsMatchController::phase() const {
    switch (phase_) {
        case SearchPhase::searching: return QStringLiteral("searching");
        case SearchPhase::results: return QStringLiteral("results");
        case SearchPhase::failed: return QStringLiteral("failed");
    }
    return {};
}

// Builds the rows from results_ on each read, in the same order, so a row's position is the index
// that select expects.
QVariantList LyricsMatchController::candidates() const {
    QVariantList out;
    for (const auto& c : results_) {
        QVariantMap m;
        m["title"] = qt_text(c.title);
        m["tag"] = qt_text(provider_tag(c));
        m["percent"] = qt_text(matching::match_percent_text(c.score));
        m["bright"] = matching::match_is_bright(c.score);
        m["fill"] = matching::match_bar_fill(c.score);
        m["meta"] = qt_text(candidate_meta_line(c));
        out.push_back(m);
    }
    return out;
}

// Empty when nothing is selected, which is also the case while a search is running, since
// lyrics_search resets the selection.
QStringList LyricsMatchController::preview() const {
    QStringList out;
    if (selected_ && *selected_ < results_.size())
        for (const auto& line : preview_lines(results_[*selected_].lyrics)) out << qt_text(line);
    return out;
}

QString LyricsMatchController::blocked() const {
    // An empty string means that nothing stands in the way of applying.
    return qt_text(blocked_reason(phase_, results_.size(), selected_, saving_).value_or(""));
}

QString LyricsMatchController::match_count() const {
    if (phase_ != SearchPhase::results || results_.empty()) return {};
    return qt_text(i18n::tr("lyrics-matcher-match-count",
                            {{"count", static_cast<std::int64_t>(results_.size())}}));
}

QString LyricsMatchController::duration_label() const {
    // A duration of 0, which includes an unknown one, gives no label instead of a zero time.
    return duration_ms_ == 0 ? QString() : qt_text(i18n::format_clock_ms(duration_ms_));
}

void LyricsMatchController::openConsole() {
    tools::console::open_console_later();
}

}  // namespace zyv::lyrics
