#pragma once
// Reading a record that refuses members it does not declare. Everything else
// (defaults, the array form, repeated keys, positions in texts) follows the
// shared record codec; only the unknown-member rule differs, so the field
// tables stay the ones the codec already understands.

#include <fmt/format.h>

#include "base/result.h"
#include "core/json/codec.h"
#include "plugins/wire/text_rules.h"

namespace zyv::plugins {

/// The options of a member a record must hold: reading one without it fails.
template <class R>
core::FieldOpts<R> required_member() {
    core::FieldOpts<R> o;
    o.required = true;
    return o;
}

template <core::Record R>
base::Result<R> read_strict_record(core::JsonIn in) {
    if (in.kind() == core::JsonIn::Kind::Object) {
        const auto& fields = R::fields();
        for (std::size_t m = 0; m < in.size(); ++m) {
            if (core::find_field(fields, in.key(m)) >= 0) continue;
            std::vector<std::string_view> names;
            names.reserve(fields.size());
            for (const auto& f : fields) names.push_back(f.key);
            return base::fail(
                in.error_at_key(m, fmt::format("unknown field `{}`, expected {}", in.key(m), expected_names(names))));
        }
    }
    return core::read_record<R>(in);
}

/// Codec for a strict record, for use as the codec of a field.
template <class R>
struct StrictCodec {
    static base::Result<R> read(core::JsonIn in) { return read_strict_record<R>(in); }
    static base::Result<core::Json> write(const R& v, core::Sink sink) { return core::write_record(v, sink); }
};

template <class R>
struct StrictOptionalCodec : core::OptionalCodec<StrictCodec<R>, R> {};

template <class R>
struct StrictListCodec : core::ListCodec<StrictCodec<R>, R> {};

}  // namespace zyv::plugins
