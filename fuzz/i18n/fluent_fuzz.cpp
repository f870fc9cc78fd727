// Parses arbitrary bytes as a Fluent resource and resolves every message and
// attribute that parsed, with a text and a number argument.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "i18n/fluent/bundle.h"
#include "i18n/fluent/parser.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace zyv::i18n::fluent;
    std::string_view src(reinterpret_cast<const char*>(data), size);
    Resource r = parse(src);
    for (const auto& e : r.errors)
        if (e.offset > size) __builtin_trap();
    std::vector<std::string> ids;
    for (const auto& m : r.entries) ids.push_back(m.id);
    Bundle b(nullptr, [](double x) { return x == 1 ? std::string("one") : std::string("other"); });
    b.add_resource(std::move(r));
    Args args{{"count", std::int64_t{1}}, {"name", std::string("x")}, {"value", 2.5}};
    for (const auto& id : ids) {
        const Message* m = b.message(id);
        if (!m) continue;
        std::vector<std::string> errors;
        if (m->value) (void)b.format(*m->value, &args, errors);
        for (const auto& a : m->attributes) (void)b.format(a.value, &args, errors);
    }
    return 0;
}
