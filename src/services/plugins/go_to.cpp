/*
 * Turns the go-to of a plugin answer into the short text kept per track, and that text back into a
 * record. stored_go_to_of reduces the nodes and go_to_json writes them; read_stored_go_to and
 * parse_go_to go the other way. Both directions use the field tables below, so renaming a member
 * there also changes how texts already stored are read.
 */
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

// A missing album stays empty and the artists keep their order, so a go-to without either gives an
// empty record and not an error.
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

namespace {

// The text reader ends its messages with " at line L column C"; a stored
// record is one short line of our own, so the message alone says it.
std::string without_position(std::string message) {
    const auto at = message.rfind(" at line ");
    if (at == std::string::npos) return message;
    const std::string_view tail = std::string_view(message).substr(at + 9);
    const auto column = tail.find(" column ");
    auto digits = [](std::string_view d) {
        return !d.empty() && d.find_first_not_of("0123456789") == std::string_view::npos;
    };
    if (column == std::string_view::npos || !digits(tail.substr(0, column)) ||
        !digits(tail.substr(column + 8)))
        return message;
    // The cut comes last because the tail checked above is a view into this same string.
    message.resize(at);
    return message;
}

}  // namespace

base::Result<StoredGoTo> read_stored_go_to(std::string_view text) {
    auto read = core::from_text<StoredGoTo>(text);
    if (!read) return base::fail(without_position(read.error().message));
    return read;
}

std::optional<StoredGoTo> parse_go_to(std::string_view text) {
    auto read = read_stored_go_to(text);
    if (!read) return std::nullopt;
    return std::move(*read);
}

}  // namespace zyv::services::plugins
