#include "services/plugins/go_to.h"

namespace zyv::services::plugins {

const core::Fields<Target>& Target::fields() {
    static const core::Fields<Target> f = {
        core::field("id", &Target::id, {.required = true}),
        core::field("title", &Target::title, {.required = true}),
        core::field("collection", &Target::collection, {.required = true}),
        core::field("kind", &Target::kind, {.array_required = true}),
    };
    return f;
}

const core::Fields<StoredGoTo>& StoredGoTo::fields() {
    static const core::Fields<StoredGoTo> f = {
        core::field("album", &StoredGoTo::album, {.array_required = true}),
        core::field("artists", &StoredGoTo::artists, {.required = true}),
    };
    return f;
}

Target target_of(const zyv::plugins::Node& node) {
    return Target{node.id, node.title, node.collection, node.kind};
}

StoredGoTo stored_go_to_of(const zyv::plugins::GoTo& go_to) {
    StoredGoTo out;
    if (go_to.album) out.album = target_of(*go_to.album);
    for (const auto& a : go_to.artists) out.artists.push_back(target_of(a));
    return out;
}

std::string go_to_json(const StoredGoTo& go_to) {
    auto text = core::to_compact(go_to);
    return text ? std::move(*text) : std::string();
}

base::Result<StoredGoTo> read_stored_go_to(std::string_view text) {
    return core::from_text<StoredGoTo>(text);
}

std::optional<StoredGoTo> parse_go_to(std::string_view text) {
    auto read = read_stored_go_to(text);
    if (!read) return std::nullopt;
    return std::move(*read);
}

}  // namespace zyv::services::plugins
