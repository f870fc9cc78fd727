#pragma once
// The keys the source locale defines, for the tests that hold other texts up
// against it.

#include <set>
#include <string>

#include "i18n/fluent/parser.h"
#include "i18n/locales.h"

namespace zyv::i18n::testing {

/// Every message id of the source locale and every "id.attribute" of its
/// messages.
inline std::set<std::string> source_keys() {
    const auto source = fluent::parse(LOCALES[0].source);
    std::set<std::string> keys;
    for (const auto& m : source.entries) {
        keys.insert(m.id);
        for (const auto& a : m.attributes) keys.insert(m.id + "." + a.id);
    }
    return keys;
}

}  // namespace zyv::i18n::testing
