/*
 * Carries the kind and SQLite code of a failure inside a general base::Error, as two named integer
 * arguments. make_error attaches them, and error_kind and error_code find them again by name.
 */
#include "library/sqlite/error.h"

#include <variant>

namespace zyv::library::sqlite {
namespace {
constexpr const char* kKindArg = "sqlite-kind";
constexpr const char* kCodeArg = "sqlite-code";

// An argument that is missing or holds another type reads as 0, so error_code gives 0 for errors
// made elsewhere.
std::int64_t int_arg(const base::Error& error, const char* name) {
    for (const auto& arg : error.args) {
        if (arg.name == name) {
            if (const auto* v = std::get_if<std::int64_t>(&arg.value)) return *v;
        }
    }
    return 0;
}
}  // namespace

base::Error make_error(ErrorKind kind, std::string message, int code) {
    base::Error e(std::move(message));
    e.args.push_back({kKindArg, static_cast<std::int64_t>(kind)});
    e.args.push_back({kCodeArg, static_cast<std::int64_t>(code)});
    return e;
}

ErrorKind error_kind(const base::Error& error) {
    const std::int64_t k = int_arg(error, kKindArg);
    // Checked before the cast, so a number outside the enum's range becomes the general Sqlite
    // kind.
    if (k < 0 || k > static_cast<std::int64_t>(ErrorKind::Misuse)) return ErrorKind::Sqlite;
    return static_cast<ErrorKind>(k);
}

int error_code(const base::Error& error) { return static_cast<int>(int_arg(error, kCodeArg)); }

}  // namespace zyv::library::sqlite
