/*
 * Shows and edits the pictures embedded in a set of tracks, one slot per kind of picture. Tracks
 * are resolved from ids, and apply_current_art takes what was read from their files and fills each
 * slot's current state. User actions then set just the pending state, which build_save_jobs
 * compares with each file's pictures to find the changes to write. apply_save_result records what
 * was written and either closes the editor or shows the error. tracks_ and file_pictures_ are
 * matched by index, so they must be filtered together.
 */
#include "app/cover/editor/cover_editor.h"

#include <QImage>
#include <QImageReader>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <limits>
#include <unordered_map>

#include "app/tags/editor/save_pool.h"
#include "i18n/messages.h"
#include "i18n/reason_text.h"
#include "i18n/time_texts.h"
#include "library/covers/image_sniff.h"
#include "library/projection/row_view.h"
#include "library/store/track_queries.h"
#include "net/providers/switches.h"
#include "panel_kit/i18n/i18n.h"
#include "panel_kit/text/qt_text.h"
#include "services/catalogue/library.h"

namespace zyv::cover::editor {

namespace {

namespace fs = std::filesystem;
using library::ArtSlot;

using panel_kit::qt_text;

std::int64_t n(std::uint64_t v) {
    return std::int64_t(v);
}

// A slot's index is also its ArtSlot value, so the enum, the slots and kSlotCaptions must stay in
// the same order.
ArtSlot kind_of(std::size_t index) {
    return ArtSlot(std::uint8_t(index));
}

// A file may hold several pictures of a kind; the first one represents the slot. The pointer leads
// into the list and lasts until that list changes.
const EmbeddedPicture* first_of(const FilePictures& pictures, ArtSlot kind) {
    for (const auto& p : pictures)
        if (p.kind == kind) return &p;
    return nullptr;
}

// Compares size and digest, because a picture's bytes are not always kept in memory.
bool same_bytes(const EmbeddedPicture& a, const EmbeddedPicture& b) {
    return a.size == b.size && a.sha == b.sha;
}

// The size is compared first, so bytes of a different length are not hashed.
bool holds_bytes(const EmbeddedPicture& p, const std::vector<std::uint8_t>& bytes) {
    return p.size == bytes.size() && p.sha == base::sha256(std::span(bytes));
}

const char* kSlotCaptions[kSlotCount] = {"cover-editor-slot-front", "cover-editor-slot-back",
                                         "cover-editor-slot-media", "cover-editor-slot-artist"};

}  // namespace

// Records type, size and digest for every picture, but holds the bytes just for the first of each
// slot, and then only if keep_bytes is set. Later pictures of a slot need none, since first_of
// does not reach them. Each slot value must be below kSlotCount, because it indexes the kept
// array.
FilePictures keep_pictures(const std::vector<library::SlotPicture>& read, bool keep_bytes) {
    FilePictures out;
    std::array<bool, kSlotCount> kept{};
    for (const auto& p : read) {
        EmbeddedPicture e;
        e.kind = p.slot;
        e.mime = p.mime;
        e.size = p.data.size();
        e.sha = base::sha256(std::string_view(p.data));
        auto& seen = kept[std::size_t(p.slot)];
        if (keep_bytes && !seen)
            e.bytes =
                std::make_shared<const std::vector<std::uint8_t>>(p.data.begin(), p.data.end());
        seen = true;
        out.push_back(std::move(e));
    }
    return out;
}

namespace {

// Matches the type exactly and gives null for one not listed; callers treat that as an image that
// cannot be shown.
const char* image_format(const std::string& mime) {
    static const std::pair<const char*, const char*> kFormats[] = {
        {"image/png", "png"}, {"image/jpeg", "jpeg"}, {"image/jpg", "jpeg"},
        {"image/gif", "gif"}, {"image/bmp", "bmp"},   {"image/webp", "webp"}};
    for (const auto& [type, format] : kFormats)
        if (mime == type) return format;
    return nullptr;
}

}  // namespace

panel_kit::SharedImage image_from_bytes(std::vector<std::uint8_t> bytes, const std::string& mime) {
    const char* format = image_format(mime);
    return format ? panel_kit::make_loaded_image(std::move(bytes), format) : nullptr;
}

bool image_decodes(const std::vector<std::uint8_t>& bytes, const std::string& mime) {
    const char* format = image_format(mime);
    if (!format) return false;
    // If Qt has no reader for this format, the bytes cannot be tested here and are accepted on
    // their type alone.
    if (!QImageReader::supportedImageFormats().contains(QByteArray(format))) return true;
    // The length is passed to Qt as an int below, so a larger buffer is refused before the cast.
    if (bytes.size() > std::size_t(std::numeric_limits<int>::max())) return false;
    QImage image;
    return image.loadFromData(bytes.data(), int(bytes.size()), format) && !image.isNull();
}

// Sums up all files in one state per slot: None if no file has the picture, Image if all share it
// and it can be shown, otherwise Multiple. The pending edits are left as they are.
void cover_slots_from_pictures(std::array<CoverSlot, kSlotCount>& slots,
                               const std::vector<FilePictures>& files) {
    for (std::size_t k = 0; k < kSlotCount; ++k) {
        CoverSlot& slot = slots[k];
        slot.current_image = nullptr;
        const ArtSlot kind = kind_of(k);
        const EmbeddedPicture* first = files.empty() ? nullptr : first_of(files.front(), kind);
        if (!first) {
            // The first file lacks this picture. If another has it the files differ, so the slot
            // is Multiple rather than None.
            const bool others = std::any_of(files.begin(), files.end(), [&](const FilePictures& f) {
                return first_of(f, kind) != nullptr;
            });
            slot.current = others ? CoverSlot::Current::Multiple : CoverSlot::Current::None;
            continue;
        }
        // A non-null first means that files is not empty, so begin() + 1 is valid. With a single
        // file the range is empty and all_of is true.
        const bool all_same =
            std::all_of(files.begin() + 1, files.end(), [&](const FilePictures& f) {
                const EmbeddedPicture* p = first_of(f, kind);
                return p && same_bytes(*p, *first);
            });
        if (all_same && first->bytes)
            slot.current_image = image_from_bytes(*first->bytes, first->mime);
        // Pictures that match but have no kept bytes, or do not load, also end up as Multiple, as
        // there is no image to show.
        slot.current =
            slot.current_image ? CoverSlot::Current::Image : CoverSlot::Current::Multiple;
    }
}

// Produces the smallest set of writes: a file with nothing to change gets no job. With three
// files, a replacement that one of them already holds gives two jobs.
std::vector<SaveJob> build_save_jobs(const std::vector<EditorTrack>& tracks,
                                     const std::vector<FilePictures>& files,
                                     const std::array<CoverSlot, kSlotCount>& slots) {
    std::vector<SaveJob> jobs;
    for (std::size_t i = 0; i < std::min(tracks.size(), files.size()); ++i) {
        SaveJob job{tracks[i].path, {}};
        for (std::size_t k = 0; k < kSlotCount; ++k) {
            const CoverSlot& slot = slots[k];
            const EmbeddedPicture* present = first_of(files[i], kind_of(k));
            switch (slot.pending) {
                case CoverSlot::Pending::Keep: break;
                case CoverSlot::Pending::Remove:
                    // A change without data means removal. A file without this picture is left
                    // alone.
                    if (present) job.changes.push_back({std::nullopt, {}, kind_of(k)});
                    break;
                case CoverSlot::Pending::Replace: {
                    if (!slot.replacement) break;
                    const auto& bytes = slot.replacement->bytes;
                    // The file already holds these exact bytes, so it is not rewritten, even if
                    // its recorded type differs from the slot's.
                    if (present && holds_bytes(*present, bytes)) break;
                    job.changes.push_back(
                        {std::string(bytes.begin(), bytes.end()), slot.mime, kind_of(k)});
                    break;
                }
            }
        }
        if (!job.changes.empty()) jobs.push_back(std::move(job));
    }
    return jobs;
}

// Prefixes the error with the file's name, or with the whole path when it has no name part.
std::string file_error_text(const fs::path& path, const std::string& error) {
    const fs::path name = path.filename();
    return library::path_text(name.empty() ? path : name) + ": " + error;
}

std::optional<ChosenImage> read_chosen_image(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                    std::istreambuf_iterator<char>());
    if (in.bad()) return std::nullopt;
    // The type comes from the content, not from the file's extension, so a misnamed image still
    // gets the right type.
    auto mime = library::sniff_image_mime(bytes);
    // A picture's signature with no picture behind it would be embedded as a
    // cover no player can show.
    if (!mime || !image_decodes(bytes, *mime)) return std::nullopt;
    return ChosenImage{std::move(bytes), std::move(*mime)};
}

// Keeps the order of ids but leaves out those without a path, so the result can be shorter. A
// track missing from the projection is still editable; it is labelled with its file name and has
// no duration.
std::vector<EditorTrack> resolve_editor_tracks(services::Library* library,
                                               const std::vector<std::int64_t>& ids) {
    std::vector<EditorTrack> tracks;
    if (!library) return tracks;
    const auto projection = library->projection();
    // Built once for the editor, not per track.
    std::unordered_map<std::int64_t, std::size_t> rows;
    if (projection)
        for (const auto& [id, row] : library->row_of()) rows.emplace(id, std::size_t(row));
    for (const auto id : ids) {
        auto paths = library->catalog_track_paths({id});
        if (!paths || paths->empty() || paths->back().empty()) continue;
        EditorTrack t;
        t.path = fs::path(paths->back());
        auto it = rows.find(id);
        // The row number comes from a separate call to the library, so it is checked against this
        // projection's size before use.
        if (projection && it != rows.end() && it->second < projection->row_count()) {
            const auto row = library::track_row(*projection, library::RowIndex(it->second));
            t.label = std::string(row.title) + " - " + std::string(row.artist);
            t.duration_ms = row.duration_ms;
            t.sub_track = row.sub;
        } else {
            const fs::path name = t.path.filename();
            t.label = library::path_text(name.empty() ? t.path : name);
        }
        tracks.push_back(std::move(t));
    }
    return tracks;
}

CoverEditor::CoverEditor(std::vector<EditorTrack> tracks, QPointer<services::Library> library,
                         QObject* parent)
    : QObject(parent), library_(std::move(library)), tracks_(std::move(tracks)) {
    // Its texts are looked up as they are read: a new language is read again.
    panel_kit::on_language_change(this, [this] { Q_EMIT changed(); });
}

bool CoverEditor::search_online_shown() const {
    return net::cover_lookup_enabled();
}

// A pending edit takes precedence over what the files hold; the current state shows through only
// under Keep.
QVariantList CoverEditor::slot_rows() const {
    QVariantList rows;
    for (std::size_t k = 0; k < kSlotCount; ++k) {
        const CoverSlot& s = slots_[k];
        QString tile;
        QString image;
        switch (s.pending) {
            case CoverSlot::Pending::Remove: tile = QStringLiteral("remove"); break;
            case CoverSlot::Pending::Replace:
                tile = QStringLiteral("image");
                image = panel_kit::loaded_image_url(s.replacement);
                break;
            case CoverSlot::Pending::Keep:
                switch (s.current) {
                    case CoverSlot::Current::Image:
                        tile = QStringLiteral("image");
                        image = panel_kit::loaded_image_url(s.current_image);
                        break;
                    case CoverSlot::Current::Multiple: tile = QStringLiteral("multiple"); break;
                    case CoverSlot::Current::None: tile = QStringLiteral("none"); break;
                }
                break;
        }
        // Remove is offered while there is something to take away: a chosen replacement, or a
        // picture in at least one file. A slot already marked for removal offers just revert.
        const bool remove =
            s.pending == CoverSlot::Pending::Replace ||
            (s.pending == CoverSlot::Pending::Keep && s.current != CoverSlot::Current::None);
        rows.push_back(QVariantMap{{"caption", qt_text(i18n::tr(kSlotCaptions[k]))},
                                   {"tile", tile},
                                   {"image", image},
                                   {"remove", remove},
                                   {"revert", s.pending != CoverSlot::Pending::Keep}});
    }
    return rows;
}

QVariantList CoverEditor::track_rows() const {
    QVariantList rows;
    for (const auto& t : tracks_)
        rows.push_back(
            QVariantMap{{"label", qt_text(t.label)},
                        {"duration", t.duration_ms ? qt_text(i18n::format_clock_ms(t.duration_ms))
                                                   : QString()}});
    return rows;
}

// The first source that applies wins: an explicit message, save progress, the notice on files left
// out, the read error, then the reading text. The messages are stored as functions, so they are
// worded anew on each call and follow the language.
QString CoverEditor::status_text() const {
    if (status_) return qt_text(status_());
    // Counts the file being written, not the files finished: with 0 of 3 done it shows 1 of 3. The
    // cap keeps it at 3 of 3 after the last file, where done_ + 1 would be 4.
    if (saving_)
        return qt_text(i18n::tr("cover-editor-saving-progress",
                                {{"done", n(std::min(done_ + 1, total_))}, {"total", n(total_)}}));
    if (file_pictures_) return qt_text(left_out_notice());
    // The editor never leaves reading after a failed read: once a later
    // message is cleared (an image picked for a slot), the read error shows
    // again, not a read that is not going on.
    if (read_error_) return qt_text(read_error_());
    return qt_text(i18n::tr("cover-editor-reading"));
}

bool CoverEditor::show_hint() const {
    return !status_ && !saving_ && file_pictures_ && left_out_.empty();
}

std::string CoverEditor::left_out_notice() const {
    if (left_out_.empty()) return {};
    // A few names in the line; the count of the rest after them.
    constexpr std::size_t kNamed = 3;
    std::string names;
    for (std::size_t i = 0; i < left_out_.size() && i < kNamed; ++i)
        names += (i > 0 ? ", " : "") + left_out_[i];
    // Five files left out show three names and a count of 2.
    if (left_out_.size() > kNamed)
        names = i18n::tr("cover-editor-left-out-more",
                         {{"names", names}, {"count", n(left_out_.size() - kNamed)}});
    return i18n::tr("cover-editor-left-out", {{"names", names}});
}

// The revision is raised before the signal, so whoever reads it in response sees the new number.
void CoverEditor::refresh() {
    ++revision_;
    Q_EMIT changed();
}

// Takes one outcome per track, in the order of tracks_. Pictures are kept, files left out are
// moved to the notice, and the first read error ends the loop.
void CoverEditor::apply_current_art(std::vector<ReadOutcome> results) {
    // The files left out for their format go from the editor; the others
    // are read and edited as if those had not been chosen.
    std::vector<EditorTrack> kept;
    std::vector<FilePictures> lists;
    std::vector<std::string> left_out;
    for (std::size_t i = 0; i < std::min(results.size(), tracks_.size()); ++i) {
        if (auto* error = std::get_if<std::string>(&results[i])) {
            // Path and error are captured by copy, since the function runs later, each time the
            // status is read.
            read_error_ = [path = tracks_[i].path, error = *error] {
                return file_error_text(path, tags::editor::read_error_text(error));
            };
            status_ = read_error_;
            refresh();
            return;
        }
        if (std::holds_alternative<LeftOutFile>(results[i])) {
            const fs::path name = tracks_[i].path.filename();
            left_out.push_back(library::path_text(name.empty() ? tracks_[i].path : name));
            continue;
        }
        kept.push_back(std::move(tracks_[i]));
        lists.push_back(std::move(std::get<FilePictures>(results[i])));
    }
    // Tracks and picture lists are replaced with equally long, equally ordered ones;
    // build_save_jobs and apply_save_result pair them by index.
    tracks_ = std::move(kept);
    left_out_ = std::move(left_out);
    // Must come before lists is moved into file_pictures_, because it reads them.
    cover_slots_from_pictures(slots_, lists);
    file_pictures_ = std::move(lists);
    refresh();
}

// Puts a picked image into a slot as a pending replacement. If there is no usable image, the slot
// keeps its earlier edit and the status says so; a slot out of range is ignored without a message.
void CoverEditor::apply_chosen_image(std::optional<ChosenImage> image, int slot) {
    if (!image) {
        status_ = [] { return i18n::tr("cover-editor-not-an-image"); };
        refresh();
        return;
    }
    auto shown = image_from_bytes(std::move(image->bytes), image->mime);
    if (slot < 0 || std::size_t(slot) >= kSlotCount) return;
    if (!shown) {
        status_ = [] { return i18n::tr("cover-editor-not-an-image"); };
        refresh();
        return;
    }
    CoverSlot& s = slots_[std::size_t(slot)];
    s.pending = CoverSlot::Pending::Replace;
    // Just the bytes were moved out of image above, so its type is still intact.
    s.mime = image->mime;
    s.replacement = std::move(shown);
    // Clears an earlier message, so status_text falls back to the editor's own state.
    status_ = nullptr;
    refresh();
}

// Same as a picked image, but for slot 0 and with the decoding already judged by the caller. When
// decodes is false the bytes are not loaded at all and the slot stays as it was.
void CoverEditor::set_front_cover(std::vector<std::uint8_t> bytes, const std::string& mime,
                                  bool decodes) {
    auto shown = decodes ? image_from_bytes(std::move(bytes), mime) : nullptr;
    if (!shown) {
        status_ = [] { return i18n::tr("cover-editor-not-decoded"); };
        refresh();
        return;
    }
    CoverSlot& s = slots_[0];
    s.pending = CoverSlot::Pending::Replace;
    s.mime = mime;
    s.replacement = std::move(shown);
    status_ = nullptr;
    refresh();
}

// Marks the picture for removal and drops any chosen replacement; no file is touched here. Ignored
// during a save, so the slots do not change under it.
void CoverEditor::removeSlot(int slot) {
    if (saving_ || slot < 0 || std::size_t(slot) >= kSlotCount) return;
    CoverSlot& s = slots_[std::size_t(slot)];
    s.pending = CoverSlot::Pending::Remove;
    s.replacement = nullptr;
    refresh();
}

// Goes back to Keep. The slot's current state was never altered by the edit, so the tile shows the
// files' picture again without a new read.
void CoverEditor::revertSlot(int slot) {
    if (saving_ || slot < 0 || std::size_t(slot) >= kSlotCount) return;
    CoverSlot& s = slots_[std::size_t(slot)];
    s.pending = CoverSlot::Pending::Keep;
    s.replacement = nullptr;
    refresh();
}

void CoverEditor::cancel() {
    Q_EMIT closeRequested();
}

void CoverEditor::count_saved_file() {
    ++done_;
    refresh();
}

// Updates the picture lists with what reached the disk before looking at errors. After a partial
// failure, build_save_jobs over these lists then skips the files already written: their digests
// match, or the picture is already gone.
void CoverEditor::apply_save_result(SaveOutcome outcome) {
    if (file_pictures_) {
        for (const auto& job : outcome.written) {
            for (std::size_t i = 0; i < std::min(tracks_.size(), file_pictures_->size()); ++i) {
                // Compared in normalised form without touching the disk, so "a/./b" equals "a/b".
                // The loop goes on after a match because several tracks may share one file.
                if (tracks_[i].path.lexically_normal() != job.path.lexically_normal()) continue;
                FilePictures& pictures = (*file_pictures_)[i];
                for (const auto& change : job.changes) {
                    auto it = std::find_if(
                        pictures.begin(), pictures.end(),
                        [&](const EmbeddedPicture& p) { return p.kind == change.slot; });
                    if (!change.data) {
                        if (it != pictures.end()) pictures.erase(it);
                        continue;
                    }
                    // The new record carries no bytes; size and digest are enough for later
                    // comparisons.
                    EmbeddedPicture fresh;
                    fresh.kind = change.slot;
                    fresh.mime = change.mime;
                    fresh.size = change.data->size();
                    fresh.sha = base::sha256(std::string_view(*change.data));
                    if (it != pictures.end())
                        *it = std::move(fresh);
                    else
                        pictures.push_back(std::move(fresh));
                }
            }
        }
    }
    // The library is told of the written files even if others failed. The QPointer is tested
    // because the library may be gone by now.
    if (library_ && !outcome.written.empty()) {
        services::PathList paths;
        for (const auto& job : outcome.written) paths.push_back(job.path);
        library_->catalog_files_written(paths);
    }
    if (!outcome.first_error) {
        Q_EMIT closeRequested();
        return;
    }
    saving_ = false;
    // A single failure shows its own text; with more, the message gives the count and the first
    // reason.
    status_ = [failed = outcome.failed, first = *outcome.first_error] {
        return failed > 1
                   ? i18n::tr("cover-editor-save-errors",
                              {{"count", n(failed)}, {"error", i18n::reason_text(first.text())}})
                   : first.text();
    };
    refresh();
}

}  // namespace zyv::cover::editor
