#pragma once
// The online tag matcher of one track: searches MusicBrainz with an artist
// and a title the user can edit, or identifies the file by its sound, lists
// the candidates best first, compares nine fields of the picked one with the
// file and applies the armed ones: into the tag editor that opened it, or
// through the tag writer into the file. The searches, the read, the
// identification and the write run off the UI thread and come back through
// a weak handle. The QML view (TagMatchView.qml) binds to it. UI thread.

#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariantList>

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/tasks/latest_search.h"
#include "app/tasks/page_controller.h"
#include "base/result.h"
#include "library/store/track_queries.h"
#include "library/tags/listings.h"
#include "net/musicbrainz/recordings.h"

namespace zyv::services {
class Library;
}
namespace zyv::tags::editor {
class TagEditorController;
}

namespace zyv::tags::matcher {

inline constexpr std::size_t kMatchFieldCount = 9;

struct MatchField {
    const char* label;  // fixed English
    library::TagFieldKind kind;
};
/// Title, Artist, Artist Sort, Album Artist, Album Artist Sort, Album, Year,
/// Track, Disc: the order of every per-field list.
extern const std::array<MatchField, kMatchFieldCount> kMatchFields;

/// The candidate's value of field `i`.
const std::string& candidate_value(const net::TagCandidate& c, std::size_t i);

/// The tag editor a matcher hands its values back to.
struct EditorLink {
    QPointer<editor::TagEditorController> editor;
    std::size_t file = 0;
};

using TagEdits = std::vector<std::pair<library::TagField, std::string>>;
using Candidates = base::Result<std::vector<net::TagCandidate>>;

class TagMatch : public tasks::ArtPageController {
    Q_OBJECT
    Q_PROPERTY(int revision READ revision NOTIFY changed)
    Q_PROPERTY(QString tagging READ tagging NOTIFY changed)
    Q_PROPERTY(QString artist READ artist NOTIFY changed)
    Q_PROPERTY(QString title READ title NOTIFY changed)
    /// "searching", "loaded" or "failed".
    Q_PROPERTY(QString phase READ phase NOTIFY changed)
    Q_PROPERTY(QString failure READ failure NOTIFY changed)
    Q_PROPERTY(QString matchCount READ match_count NOTIFY changed)
    /// {title, provider, percent, bright, fill, meta, picked}.
    Q_PROPERTY(QVariantList candidates READ candidate_rows NOTIFY changed)
    Q_PROPERTY(int picked READ picked_index NOTIFY changed)
    /// {label, current, value, differs, armed}, one per field.
    Q_PROPERTY(QVariantList compare READ compare_rows NOTIFY changed)
    Q_PROPERTY(QString blockedReason READ blocked_reason NOTIFY changed)
    Q_PROPERTY(QString writeMessage READ write_message NOTIFY changed)
    Q_PROPERTY(bool writing READ writing NOTIFY changed)
    Q_PROPERTY(bool identifyShown READ identify_shown CONSTANT)
    Q_PROPERTY(int compareTop READ compare_top WRITE set_compare_top NOTIFY changed)

public:
    enum class Phase { Searching, Loaded, Failed };

    /// Reads the track's title, artist, album and length from the catalogue.
    TagMatch(QPointer<services::Library> library, library::TrackLocation track,
             std::optional<EditorLink> link, QObject* parent = nullptr);

    int revision() const { return revision_; }
    QString tagging() const;
    QString artist() const { return QString::fromStdString(artist_); }
    QString title() const { return QString::fromStdString(title_); }
    QString phase() const;
    /// The failed search's message, in the language of the moment.
    QString failure() const;
    QString match_count() const;
    QVariantList candidate_rows() const;
    int picked_index() const { return picked_ ? int(*picked_) : -1; }
    QVariantList compare_rows() const;
    /// Why Apply is unavailable; empty when it can run.
    QString blocked_reason() const;
    /// Why the write failed, in the language of the moment; nothing while none did.
    QString write_message() const;
    bool writing() const { return writing_; }
    bool identify_shown() const { return identify_available_; }
    int compare_top() const { return compare_top_; }
    void set_compare_top(int top) { compare_top_ = top; }

    Phase results_phase() const { return phase_; }
    const std::vector<net::TagCandidate>& results() const { return results_; }
    std::optional<std::size_t> picked() const { return picked_; }
    const std::array<bool, kMatchFieldCount>& armed() const { return armed_; }
    const std::array<std::string, kMatchFieldCount>& current() const { return current_; }
    const std::string& label() const { return label_; }
    std::optional<double> length() const { return length_; }
    const library::TrackLocation& track() const { return track_; }

    net::TrackQuery build_match_query() const;
    /// Starts a search from the inputs; `debounce` waits 350 ms first. A
    /// later search or identification drops this one.
    void search_matches(bool debounce);
    void apply_search_result(Candidates result);
    void rearm_fields();
    void apply_file_values(base::Result<library::FieldListing> result);
    /// The edits Apply makes: armed fields whose value changes.
    TagEdits match_edits() const;
    void finish_write(std::optional<std::string> error);

    Q_INVOKABLE void editArtist(const QString& text);
    Q_INVOKABLE void editTitle(const QString& text);
    Q_INVOKABLE void searchNow();
    Q_INVOKABLE void pick(int index);
    Q_INVOKABLE void toggleArm(int field);
    Q_INVOKABLE void identify();
    Q_INVOKABLE void apply();
    Q_INVOKABLE void cancel();
    Q_INVOKABLE void openConsole();

    /// Starts reading the file's tags and the first search.
    void start();

private:
    void refresh();
    void run_search();

    QPointer<services::Library> library_;
    library::TrackLocation track_;
    std::optional<EditorLink> link_;
    std::string label_;
    std::string album_;
    std::optional<double> length_;
    std::string artist_;
    std::string title_;
    Phase phase_ = Phase::Searching;
    std::string failure_;  // the search's own error; worded when read
    std::vector<net::TagCandidate> results_;
    std::optional<std::size_t> picked_;
    std::array<std::string, kMatchFieldCount> current_{};
    std::array<bool, kMatchFieldCount> armed_{};
    std::optional<std::string> write_message_;  // the writer's own error; worded when read
    bool writing_ = false;
    bool identify_available_ = false;
    int compare_top_ = 0;
    int revision_ = 0;
    tasks::LatestSearch search_;
};

/// Brings the matcher of this track and requester to the front, or opens
/// "zyv - Find Metadata" for it.
void open_tag_matcher(QPointer<services::Library> library, library::TrackLocation track,
                      std::optional<EditorLink> link);
/// Open matcher windows (for tests).
std::size_t open_tag_matchers();

}  // namespace zyv::tags::matcher
