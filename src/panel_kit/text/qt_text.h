#pragma once
// The program's own strings are UTF-8; this is the one place they become Qt
// text for models and views.

#include <QString>

#include <string_view>

namespace zyv::panel_kit {

/// `utf8` as a QString; an invalid byte becomes the replacement character.
inline QString qt_text(std::string_view utf8) {
    return QString::fromUtf8(utf8.data(), qsizetype(utf8.size()));
}

}  // namespace zyv::panel_kit
