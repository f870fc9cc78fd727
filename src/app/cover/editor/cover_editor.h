#pragma once
// The cover editor's view: the four picture slots (front, back, media,
// artist) of a set of tracks, what their files hold in each and the change
// the user asked for, the save turned into per-file picture changes, and the
// footer's texts. Each file's pictures are kept as kind, MIME type, size and
// SHA-256; bytes only for the pictures a slot shows. The QML view
// (CoverEditorView.qml) binds to it; the reading, choosing and saving tasks
// live in cover_tasks.cpp. UI thread.

#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariantList>

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "app/tags/editor/write_failure.h"
#include "base/hash.h"
#include "library/tags/pictures.h"
#include "panel_kit/loads/loaded_images.h"

namespace zyv::services {
class Library;
}

namespace zyv::cover::editor {

inline constexpr std::size_t kSlotCount = 4;

/// One picture of a file as the editor keeps it.
struct EmbeddedPicture {
    library::ArtSlot kind = library::ArtSlot::Front;
    std::string mime;
    std::size_t size = 0;
    base::Sha256Digest sha{};
    /// Kept only for a picture a slot may show (the first of its kind in the
    /// first file).
    std::shared_ptr<const std::vector<std::uint8_t>> bytes;
};
using FilePictures = std::vector<EmbeddedPicture>;

/// The editor's record of read pictures; `keep_bytes` keeps each kind's
/// first picture's bytes.
FilePictures keep_pictures(const std::vector<library::SlotPicture>& read, bool keep_bytes);

struct EditorTrack {
    std::string label;
    std::filesystem::path path;
    std::uint32_t duration_ms = 0;
    std::uint16_t sub_track = 0;
};

/// A displayable image of bytes of the named type; none when the MIME type
/// names no format the renderer knows (decoded only when drawn).
panel_kit::SharedImage image_from_bytes(std::vector<std::uint8_t> bytes, const std::string& mime);
/// Whether bytes of the named type decode into a picture: false for a picture
/// signature with no picture behind it, true for a type the renderer has no
/// reader for (it cannot tell). Blocking: decodes the whole image.
bool image_decodes(const std::vector<std::uint8_t>& bytes, const std::string& mime);

struct CoverSlot {
    enum class Current { None, Multiple, Image };
    enum class Pending { Keep, Remove, Replace };
    Current current = Current::None;
    panel_kit::SharedImage current_image;
    Pending pending = Pending::Keep;
    /// For Replace: the new picture; its bytes are the image's.
    std::string mime;
    panel_kit::SharedImage replacement;
};

/// What the four slots show for the files' pictures, in kind order; the
/// pending changes of `slots` are kept.
void cover_slots_from_pictures(std::array<CoverSlot, kSlotCount>& slots,
                               const std::vector<FilePictures>& files);

/// One file's write.
struct SaveJob {
    std::filesystem::path path;
    std::vector<library::PictureEdit> changes;  // in kind order
};

/// The writes the pending changes need: only files whose pictures really
/// change.
std::vector<SaveJob> build_save_jobs(const std::vector<EditorTrack>& tracks,
                                     const std::vector<FilePictures>& files,
                                     const std::array<CoverSlot, kSlotCount>& slots);

/// A file whose format takes no picture writes: the editor leaves it out
/// and names it, and edits the others.
struct LeftOutFile {
    std::string reason;
};
using ReadOutcome = std::variant<FilePictures, std::string, LeftOutFile>;

/// "name: error", the file name or, without one, the whole path.
std::string file_error_text(const std::filesystem::path& path, const std::string& error);

struct SaveOutcome {
    std::vector<SaveJob> written;
    std::uint64_t failed = 0;
    std::optional<tags::editor::WriteFailure> first_error;
};

/// An image file's bytes and the MIME type its first bytes show.
struct ChosenImage {
    std::vector<std::uint8_t> bytes;
    std::string mime;
};
/// None for a file that cannot be read or is no PNG, JPEG, GIF, BMP or WebP
/// (whatever its name says), or does not decode as one. Blocking.
std::optional<ChosenImage> read_chosen_image(const std::filesystem::path& path);

class CoverEditor : public QObject {
    Q_OBJECT
    /// The now-playing art the page paints behind itself.
    Q_PROPERTY(QObject* nowPlayingArt READ now_playing_art CONSTANT)
    Q_PROPERTY(int revision READ revision NOTIFY changed)
    Q_PROPERTY(bool reading READ reading NOTIFY changed)
    Q_PROPERTY(bool saving READ saving NOTIFY changed)
    Q_PROPERTY(bool searchOnlineShown READ search_online_shown CONSTANT)
    /// {caption, tile: "image"|"multiple"|"none"|"remove", image, remove, revert}.
    Q_PROPERTY(QVariantList slotRows READ slot_rows NOTIFY changed)
    /// {label, duration}; the files left out for their format go once read.
    Q_PROPERTY(QVariantList trackRows READ track_rows NOTIFY changed)
    /// The footer's amber line; empty when the key hint shows.
    Q_PROPERTY(QString statusText READ status_text NOTIFY changed)
    Q_PROPERTY(bool showHint READ show_hint NOTIFY changed)

public:
    CoverEditor(std::vector<EditorTrack> tracks, QPointer<services::Library> library,
                QObject* parent = nullptr);

    int revision() const { return revision_; }
    bool reading() const { return !file_pictures_; }
    bool saving() const { return saving_; }
    bool search_online_shown() const;
    QVariantList slot_rows() const;
    QVariantList track_rows() const;
    QString status_text() const;
    bool show_hint() const;

    const std::vector<EditorTrack>& tracks() const { return tracks_; }
    const std::array<CoverSlot, kSlotCount>& slots() const { return slots_; }
    const std::optional<std::vector<FilePictures>>& file_pictures() const { return file_pictures_; }
    std::uint64_t done() const { return done_; }
    std::uint64_t total() const { return total_; }

    /// Starts reading every track's pictures.
    void start_read();
    /// The read's results in track order: a picture list, an error, or a
    /// file left out for its format.
    void apply_current_art(std::vector<ReadOutcome> results);
    /// The names of the files left out for their format, in track order.
    const std::vector<std::string>& left_out() const { return left_out_; }
    /// The footer's standing line naming them; empty when none is left out.
    std::string left_out_notice() const;
    /// A chosen image file for the slot, or none.
    void apply_chosen_image(std::optional<ChosenImage> image, int slot);
    /// The cover matcher's picture for the front slot.
    /// `decodes` false (found off the UI thread): the bytes are refused and
    /// the status says why.
    void set_front_cover(std::vector<std::uint8_t> bytes, const std::string& mime,
                         bool decodes = true);
    void apply_save_result(SaveOutcome outcome);
    void count_saved_file();

    Q_INVOKABLE void replaceSlot(int slot);
    Q_INVOKABLE void removeSlot(int slot);
    Q_INVOKABLE void revertSlot(int slot);
    Q_INVOKABLE void save();
    Q_INVOKABLE void cancel();
    Q_INVOKABLE void searchOnline();
    /// Set before its window opens.
    void set_art(QObject* art) { art_ = art; }
    QObject* now_playing_art() const { return art_.data(); }

Q_SIGNALS:
    void changed();
    void closeRequested();
    /// The file chooser answered; it took the keyboard focus while open.
    void chooserClosed();

private:
    void refresh();

    QPointer<services::Library> library_;
    std::vector<EditorTrack> tracks_;
    // The folder of the picture last chosen, where the chooser opens next.
    std::optional<std::filesystem::path> last_image_folder_;
    std::array<CoverSlot, kSlotCount> slots_;
    std::optional<std::vector<FilePictures>> file_pictures_;
    // The footer's message; worded when read, so in the language of the moment.
    std::function<std::string()> status_;
    // The first failed read, the file's name and the reader's own words,
    // worded when read as the footer's message is; empty after a read that
    // went through.
    std::function<std::string()> read_error_;
    std::vector<std::string> left_out_;
    std::uint64_t done_ = 0;
    std::uint64_t total_ = 0;
    bool saving_ = false;
    int revision_ = 0;
    QPointer<QObject> art_;
};

/// The tracks of the ids, in their order: an id without a path is left out;
/// the label is "title - artist" from the library's row, else the file name.
std::vector<EditorTrack> resolve_editor_tracks(services::Library* library,
                                               const std::vector<std::int64_t>& ids);

}  // namespace zyv::cover::editor
