/*
 * Sorts a source text into its kind by exact match or prefix, and fetches its label.
 */
#include "library/scanner/source_values.h"

#include "library/projection/source_labels.h"

namespace zyv::library {

SourceKind source_kind(std::string_view source) noexcept {
    if (source == "radio") return SourceKind::Radio;
    // The bare prefix is enough, while "subsonic" without the colon is Local.
    if (source.starts_with("subsonic:")) return SourceKind::Subsonic;
    if (source.starts_with("plugin:")) return SourceKind::Plugin;
    if (source == "unknown") return SourceKind::Unknown;
    return SourceKind::Local;
}

std::string source_label(std::string_view source) {
    return intern_name(source);
}

}  // namespace zyv::library
