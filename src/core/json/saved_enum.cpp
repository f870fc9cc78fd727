/*
 * Cuts an enumerator list into the names stored in files, and words the error for a name that is
 * not among them.
 */
#include "core/json/saved_enum.h"

namespace zyv::core {

std::vector<std::string_view> split_enum_names(std::string_view list) {
    std::vector<std::string_view> out;
    std::size_t start = 0;
    while (start <= list.size()) {
        std::size_t comma = list.find(',', start);
        // The last name has no comma after it; using the size instead puts start one past the end,
        // which stops the loop.
        if (comma == std::string_view::npos) comma = list.size();
        std::string_view name = list.substr(start, comma - start);
        while (!name.empty() && (name.front() == ' ' || name.front() == '\n'))
            name.remove_prefix(1);
        while (!name.empty() && (name.back() == ' ' || name.back() == '\n')) name.remove_suffix(1);
        if (!name.empty() && name.back() == '_') name.remove_suffix(1);
        // enum_text uses the enumerator's value as an index here, so names must keep their order.
        // The empty piece after a trailing comma adds no entry.
        if (!name.empty()) out.push_back(name);
        start = comma + 1;
    }
    return out;
}

std::string unknown_variant_message(std::string_view given,
                                    const std::vector<std::string_view>& names) {
    std::string out = "unknown variant `" + std::string(given) + "`, expected ";
    if (names.empty()) return out + "there are no variants";
    if (names.size() == 1) return out + "`" + std::string(names[0]) + "`";
    if (names.size() == 2)
        return out + "`" + std::string(names[0]) + "` or `" + std::string(names[1]) + "`";
    out += "one of ";
    for (std::size_t k = 0; k < names.size(); ++k) {
        if (k) out += ", ";
        out += "`" + std::string(names[k]) + "`";
    }
    return out;
}

}  // namespace zyv::core
