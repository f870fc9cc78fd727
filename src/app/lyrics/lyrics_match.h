#pragma once
// The lyrics matcher: one track's lyrics looked up through its plugin and
// LRCLIB, ranked, previewed and the chosen ones saved where the save-lyrics
// setting says.

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QVariantList>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/lyrics/lyrics_target.h"
#include "base/result.h"
#include "net/lrclib/lrclib.h"

namespace zyv::lyrics {

inline constexpr std::string_view kMatcherTarget = "zyv::lyrics::matcher";

using Candidate = net::LyricsCandidate;  // its `source` is the provider shown

struct LyricsQuery {
    std::optional<double> duration;
    std::string artist, title, album;
};

/// The two look-ups and the save, replaceable for tests.
struct LyricsProviders {
    std::function<base::Result<std::optional<Candidate>>(const PluginLyricsSource&,
                                                         const LyricsQuery&)>
        plugin;
    std::function<base::Result<std::vector<Candidate>>(const LyricsQuery&)> lrclib;
    std::function<base::Result<>(const library::LyricsKey&, const std::string& text)> save;
};
/// The track's plugin, LRCLIB (scored, cached per query) and the lyrics store.
LyricsProviders default_lyrics_providers();

/// What the plugin said: not asked yet (none), asked without a candidate, a candidate.
using PluginAnswer = std::optional<std::optional<Candidate>>;

struct SearchOutcome {
    std::optional<Candidate> plugin;
    base::Result<std::vector<Candidate>> lrclib;
};
/// Background: the plugin first (asked only when `kept` is none and there is
/// a source; its errors logged and taken as no candidate), then LRCLIB when
/// the query has both an artist and a title.
SearchOutcome lookup_lyrics(const LyricsQuery& query,
                            const std::optional<PluginLyricsSource>& source,
                            const PluginAnswer& kept, const LyricsProviders& providers);

/// The plugin's candidate in front of LRCLIB's list; alone (the error logged)
/// when LRCLIB failed.
base::Result<std::vector<Candidate>> merge_lyrics_candidates(
    const std::optional<Candidate>& plugin, const base::Result<std::vector<Candidate>>& lrclib);

// ---- what the page shows

enum class SearchPhase : std::uint8_t { searching, results, failed };

/// Why Apply cannot run, or none.
std::optional<std::string> blocked_reason(SearchPhase phase, std::size_t candidates,
                                          std::optional<std::size_t> selected, bool saving);
/// "lrclib", or "lrclib  synced".
std::string provider_tag(const Candidate& c);
/// Artist, album and duration, those present, joined with two blanks.
std::string candidate_meta_line(const Candidate& c);
/// The lyrics split at line feeds (a CR before one dropped, nothing after a
/// final one); a blank line is empty.
std::vector<std::string> preview_lines(std::string_view lyrics);

class LyricsMatchController : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString artist READ artist NOTIFY changed)
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(QString phase READ phase NOTIFY changed)
    Q_PROPERTY(QString message READ message NOTIFY changed)
    Q_PROPERTY(QVariantList candidates READ candidates NOTIFY changed)
    Q_PROPERTY(int selectedIndex READ selected_index NOTIFY changed)
    Q_PROPERTY(QStringList previewLines READ preview NOTIFY changed)
    Q_PROPERTY(QString blockedReason READ blocked NOTIFY changed)
    Q_PROPERTY(QString matchCount READ match_count NOTIFY changed)
    Q_PROPERTY(QString durationLabel READ duration_label CONSTANT)
    Q_PROPERTY(QString saveError READ save_error NOTIFY changed)
    Q_PROPERTY(bool saving READ saving NOTIFY changed)
    Q_PROPERTY(int previewTop READ preview_top NOTIFY changed)
    Q_PROPERTY(QObject* nowPlayingArt READ now_playing_art CONSTANT)

public:
    /// The backdrop behind the page; none without it.
    void set_art(QObject* art) { art_ = art; }
    QObject* now_playing_art() const { return art_.data(); }
    LyricsMatchController(LyricsTarget target, LyricsProviders providers,
                          QObject* parent = nullptr);

    const library::LyricsKey& key() const { return key_; }
    SearchPhase search_phase() const { return phase_; }
    const std::vector<Candidate>& results() const { return results_; }
    std::optional<std::size_t> selected() const { return selected_; }
    const PluginAnswer& plugin_answer() const { return plugin_answer_; }

    /// A changed field: searched 350 ms after the last change.
    Q_INVOKABLE void editArtist(const QString& text);
    Q_INVOKABLE void editTitle(const QString& text);
    /// Enter in a field: searched at once.
    Q_INVOKABLE void searchNow();
    Q_INVOKABLE void select(int index);
    Q_INVOKABLE void apply();
    /// The failed search's Open Console button; the console opens after the click.
    Q_INVOKABLE void openConsole();
    Q_INVOKABLE void cancel();

    /// Starts a search from the fields' texts; `debounce` waits 350 ms first.
    void lyrics_search(bool debounce);
    /// The end of a search, on the UI thread.
    void finish_lyrics_search(SearchOutcome outcome);
    void show_lyrics_outcome(base::Result<std::vector<Candidate>> outcome);

    QString artist() const { return QString::fromStdString(artist_); }
    QString title() const { return QString::fromStdString(title_); }
    QString phase() const;
    /// Why there are no candidates, in the language of the moment.
    QString message() const;
    QVariantList candidates() const;
    int selected_index() const { return selected_ ? static_cast<int>(*selected_) : -1; }
    QStringList preview() const;
    QString blocked() const;
    QString match_count() const;
    QString duration_label() const;
    QString save_error() const;
    bool saving() const { return saving_; }
    int preview_top() const { return preview_top_; }

Q_SIGNALS:
    void changed();
    void closeRequested();

private:
    QPointer<QObject> art_;
    void start_lookup(LyricsQuery query);

    library::LyricsKey key_;
    LyricsQuery base_;
    std::optional<PluginLyricsSource> plugin_source_;
    LyricsProviders providers_;
    std::string artist_, title_;
    SearchPhase phase_ = SearchPhase::searching;
    // The failure's message id and the search's own error: worded when read,
    // so a change of language reaches them.
    std::string message_;
    std::string failure_;
    std::vector<Candidate> results_;
    std::optional<std::size_t> selected_;
    std::optional<std::string> save_error_;
    PluginAnswer plugin_answer_;
    std::uint32_t duration_ms_ = 0;
    bool saving_ = false;
    int preview_top_ = 0;  // bumped to send the preview to its top
    std::uint64_t generation_ = 0;
    QTimer debounce_;
    std::optional<LyricsQuery> pending_;
};

}  // namespace zyv::lyrics
