#pragma once
// Message lookup by id along the active locale chain. Every text the program
// shows comes through here. Any thread may call these.

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "i18n/fluent/bundle.h"

namespace zyv::i18n {

/// Named arguments of a message: text or number values.
using MessageArgs = fluent::Args;

/// The text of `key` ("id" or "id.attribute") in the first locale of the chain
/// that defines it, formatted with `args`. Never fails: formatting problems are
/// logged and the resolver's placeholders stand in; a key no locale defines
/// gives "⟦key⟧" and one warning for the life of the process.
std::string tr(std::string_view key, const MessageArgs& args = {});

/// The same lookup without arguments, but nothing (and no log) when no locale
/// defines the key; for keys computed at run time.
std::optional<std::string> try_tr(std::string_view key);

/// tr(key) cached per (locale index, key); the text lives until the process ends.
std::string_view tr_static(std::string_view key);

/// "⟦" + text + one "~" per started group of three characters + "⟧" when the
/// pseudo-locale is on (ZYV_PSEUDOLOCALE present in the environment, read once);
/// otherwise the text unchanged.
std::string pseudolocalize(std::string text);
/// The same transformation, unconditionally.
std::string pseudolocalized(std::string_view text);

namespace detail {
/// The lookup of `tr` over a given chain of bundles (most preferred first);
/// nothing when none defines the key. Formatting problems are logged.
std::optional<std::string> lookup_in(std::span<const fluent::Bundle* const> chain,
                                     std::string_view key, const MessageArgs* args);
}  // namespace detail

}  // namespace zyv::i18n
