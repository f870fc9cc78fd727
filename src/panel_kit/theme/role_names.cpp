#include "panel_kit/theme/role_names.h"

#include <cctype>

#include "i18n/messages.h"

namespace zyv::panel_kit {

namespace {

// "color-role-" plus the name with "_" as "-", or "color-group-" plus the
// group in lower case.
std::string message_id(std::string_view prefix, std::string_view name) {
    std::string id(prefix);
    for (char c : name)
        id += c == '_' ? '-' : static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return id;
}

}  // namespace

std::string color_role_label(const design::ColorToken& token) {
    return i18n::tr(message_id("color-role-", token.name));
}

std::string color_group_label(std::string_view group) {
    return i18n::tr(message_id("color-group-", group));
}

}  // namespace zyv::panel_kit
