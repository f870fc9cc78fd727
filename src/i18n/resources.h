#pragma once
// The compiled-in Fluent resources, generated at build time from assets/locales.

#include <string_view>

namespace zyv::i18n::resources {

/// The text of <code>/zyv.ftl, or the empty text for a locale without one yet.
/// Safe to call during static initialisation (it reads only constants).
std::string_view source(std::string_view code);

}  // namespace zyv::i18n::resources
