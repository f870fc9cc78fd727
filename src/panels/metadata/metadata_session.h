#pragma once
// The metadata panel's open edit form: the edited track, one text per edit
// field, the file's tags once read, and the notes and flags the form shows.
// Lives in the panel only; UI thread.

#include <optional>
#include <string>
#include <vector>

#include "library/tags/listings.h"
#include "panels/metadata/field_catalog.h"
#include "panels/metadata/lookup_slots.h"
#include "panels/metadata/metadata_panel.h"

namespace zyv::panels::metadata {

struct MetadataPanel::Session {
    TrackIdentity identity;
    std::vector<EditField> fields = metadata_edit_fields();
    std::vector<std::string> inputs = std::vector<std::string>(fields.size());
    std::optional<zyv::library::FieldListing> file_tags;
    std::optional<std::string> error_note;
    std::optional<std::string> romanize_note;
    bool romanize_pending = false;
    bool saving = false;
};

}  // namespace zyv::panels::metadata
