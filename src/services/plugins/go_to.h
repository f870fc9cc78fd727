#pragma once
// The go-to record kept per plugin track in library.db (`source_go_to.go_to`):
// the album and the artists a track leads to, each reduced to what opening it
// needs. Written compactly with every member; read leniently (unknown members
// are skipped) so texts of other versions still read.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/result.h"
#include "core/json/codec.h"
#include "plugins/wire/page.h"

namespace zyv::services::plugins {

struct Target {
    std::string id;
    std::string title;
    bool collection = false;
    std::optional<zyv::plugins::NodeKind> kind;
    ZYV_RECORD(Target)
};

/// The stored record; its text form is named "GoTo" in reading errors.
struct StoredGoTo {
    std::optional<Target> album;
    std::vector<Target> artists;
    bool operator==(const StoredGoTo&) const = default;
    static constexpr std::string_view kName = "GoTo";
    static const core::Fields<StoredGoTo>& fields();
};

/// A node of a plugin answer as a target.
Target target_of(const zyv::plugins::Node& node);
/// The album and artist nodes of a track's go-to.
StoredGoTo stored_go_to_of(const zyv::plugins::GoTo& go_to);
/// Compact JSON, members in order; the empty text when it cannot be written.
std::string go_to_json(const StoredGoTo& go_to);
/// The record, or the reader's message.
base::Result<StoredGoTo> read_stored_go_to(std::string_view text);
/// read_stored_go_to without the message.
std::optional<StoredGoTo> parse_go_to(std::string_view text);

}  // namespace zyv::services::plugins
