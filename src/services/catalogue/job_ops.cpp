#include <string>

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

}  // namespace

JobOps default_job_ops() {
    JobOps ops;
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
