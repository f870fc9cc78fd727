// The settings record first: it has a field named like a Qt keyword macro.
#include "core/settings/settings.h"

#include "app/workspaces/package_file.h"

#include <QString>

#include <algorithm>
#include <iterator>

#include "core/json/codec.h"
#include "core/settings/workspace_schema.h"
#include "i18n/text_util.h"

namespace zyv::workspaces {

base::Result<core::WorkspaceBundle> parse_workspace_text(std::string_view text) {
    return core::from_text<core::WorkspaceBundle>(text);
}

std::optional<core::WorkspaceBundle> read_workspace_text(std::string_view text,
                                                         std::string_view stem) {
    auto bundle = parse_workspace_text(text);
    if (!bundle || bundle->version >= 2) return std::nullopt;
    if (is_blank(bundle->name)) {
        if (is_blank(stem)) return std::nullopt;
        bundle->name = std::string(stem);
    }
    return std::move(*bundle);
}

base::Result<std::string> workspace_package_text(const core::WorkspaceBundle& bundle) {
    // The text sink writes floats in their shortest form with a decimal
    // point, as a hand-edited file reads best.
    auto value = core::Codec<core::WorkspaceBundle>::write(bundle, core::Sink::Text);
    if (!value) return base::fail(value.error());
    core::Json document = core::Json::object();
    document["$schema"] = std::string(kSchemaRef);
    for (auto& [key, member] : value->items()) document[key] = std::move(member);
    return core::dump_pretty(document);
}

namespace {

// The schema file reads top-down: what a schema is and says come first, its
// definitions last. Objects that map names to schemas keep their order; a
// default or an example is a value, not a schema, and stays as generated.
constexpr std::string_view kLeadingKeys[] = {"$id",  "$schema", "title",     "description",
                                             "type", "format",  "properties"};
constexpr std::string_view kTrailingKeys[] = {"$defs", "definitions"};
constexpr std::string_view kNamedSchemas[] = {"properties", "$defs", "definitions",
                                              "dependentSchemas", "patternProperties"};
constexpr std::string_view kVerbatim[] = {"default", "examples"};

template <std::size_t N>
bool one_of(const std::string_view (&keys)[N], std::string_view key) {
    return std::find(std::begin(keys), std::end(keys), key) != std::end(keys);
}

core::Json in_reading_order(const core::Json& schema);

core::Json member_in_order(std::string_view key, const core::Json& value) {
    if (one_of(kVerbatim, key)) return value;
    if (one_of(kNamedSchemas, key) && value.is_object()) {
        core::Json out = core::Json::object();
        for (const auto& [name, sub] : value.items()) out[name] = in_reading_order(sub);
        return out;
    }
    return in_reading_order(value);
}

core::Json in_reading_order(const core::Json& schema) {
    if (schema.is_array()) {
        core::Json out = core::Json::array();
        for (const auto& element : schema) out.push_back(in_reading_order(element));
        return out;
    }
    if (!schema.is_object()) return schema;
    core::Json out = core::Json::object();
    auto take = [&](std::string_view key) {
        auto it = schema.find(std::string(key));
        if (it != schema.end()) out[std::string(key)] = member_in_order(key, *it);
    };
    for (std::string_view key : kLeadingKeys) take(key);
    for (const auto& [key, value] : schema.items())
        if (!one_of(kLeadingKeys, key) && !one_of(kTrailingKeys, key))
            out[key] = member_in_order(key, value);
    for (std::string_view key : kTrailingKeys) take(key);
    return out;
}

}  // namespace

std::optional<std::string> workspace_schema_text() {
    std::string text = core::dump_pretty(in_reading_order(core::workspace_schema()));
    if (text.empty()) return std::nullopt;
    return text + "\n";
}

std::optional<std::string> nonblank_file_stem(const std::filesystem::path& path) {
    const std::string bytes = path.stem().native();
    const std::string stem =
        QString::fromUtf8(bytes.data(), static_cast<qsizetype>(bytes.size())).toStdString();
    if (is_blank(stem)) return std::nullopt;
    return stem;
}

bool is_blank(std::string_view text) {
    return i18n::text::trim(text).empty();
}

}  // namespace zyv::workspaces
