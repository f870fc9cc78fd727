// The settings record first: it has a field named like a Qt keyword macro.
#include "core/settings/settings.h"

#include "app/workspaces/package_file.h"

#include <QString>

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

std::optional<std::string> workspace_schema_text() {
    std::string text = core::dump_pretty(core::workspace_schema());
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
