#include <string>

#include "library/scanner/library_scan.h"
#include "library/tag_writer/write_tags_atomic.h"
#include "services/catalogue/job_body.h"

namespace zyv::services {
namespace {

/// Tenths as a rating text: 45 gives "4.5", 40 gives "4".
std::string rating_text(std::uint8_t tenths) {
    std::string text = std::to_string(tenths / 10);
    if (tenths % 10 != 0) text += "." + std::to_string(tenths % 10);
    return text;
}

/// Hands the scanner's reports of one folder to the job's callback.
class FolderProgress final : public library::ScanProgress {
public:
    explicit FolderProgress(const ScanCallback& callback) : callback_(callback) {}
    bool report_progress(std::uint64_t done, std::uint64_t total, std::string_view path) override {
        // Each worker keeps one text for its reports: a file's report then
        // takes no allocation.
        thread_local std::string text;
        text.assign(path);
        return callback_(done, total, text);
    }

private:
    const ScanCallback& callback_;
};

}  // namespace

JobOps default_job_ops() {
    JobOps ops;
    ops.scan_folder = [](library::sqlite::Connection& conn, const std::filesystem::path& folder,
                         const library::LibraryExclude& exclude,
                         const ScanCallback& callback) -> base::Result<ScanReport> {
        FolderProgress progress(callback);  // offset 0: the job adds the folders before
        auto summary = library::scan_music_folder(conn, folder, exclude, progress);
        if (!summary) return base::fail(summary.error());
        return ScanReport{summary->read,    summary->unchanged,      summary->unreadable,
                          summary->removed, summary->folder_missing, summary->cancelled};
    };
    ops.refresh_files = [](library::sqlite::Connection& conn, const PathList& files) {
        return library::refresh_files(conn, files);
    };
    ops.write_rating = [](const std::filesystem::path& path, std::uint16_t sub,
                          std::uint8_t rating) -> base::Result<> {
        // A cue sub-track shares its file with the others; its rating stays in the library.
        if (sub != 0) return {};
        library::FieldEdit edit;
        edit.field.kind = library::TagFieldKind::Rating;
        if (rating != 0) edit.value = rating_text(rating);
        return library::write_tags_atomic(path, std::span(&edit, 1), {});
    };
    return ops;
}

}  // namespace zyv::services
