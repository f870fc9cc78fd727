#pragma once
// A tiny arithmetic language for curves of `x` and `t` ("0.5 * sin(6.28 * x
// - 1.2 * t)"): compiled once into a flat postfix program, then evaluated
// many times per frame without allocating. Single-precision arithmetic
// throughout. Compiling reports the first error with its byte position;
// evaluating never fails. Any thread; a program is immutable and may be
// shared.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/result.h"

namespace zyv::panel_kit {

enum class ExprOpCode : std::uint8_t {
    push = 0,  // the constant
    x = 1,
    t = 2,
    negate = 3,
    add = 4,
    subtract = 5,
    multiply = 6,
    divide = 7,
    power = 8,
    call = 9,  // the function named by `function`
};

enum class ExprFunction : std::uint8_t {
    sin = 0,
    cos,
    tan,
    abs,
    sqrt,
    exp,
    ln,
    floor,
    min,
    max,
    clamp,
    mix,
};

struct ExprOp {
    ExprOpCode op = ExprOpCode::push;
    ExprFunction function = ExprFunction::sin;  // calls only
    float value = 0.0f;                         // constants only
};

struct ExprProgram {
    std::vector<ExprOp> ops;  // postfix: operands before their operation
    std::size_t depth = 0;    // the most values on the stack at once, at most 128
};

enum class ExprErrorKind : std::uint8_t {
    unexpected_character = 0,
    unknown_name,
    wrong_argument_count,
    unclosed_bracket,
    ends_early,
    leftover_text,
    nested_too_deep,
    too_long,
};

struct ExprError {
    ExprErrorKind kind = ExprErrorKind::unexpected_character;
    std::size_t position = 0;  // byte offset into the text
    friend bool operator==(const ExprError&, const ExprError&) = default;
};

/// "unexpected character", "unknown name", … "too long".
std::string_view expr_error_message(ExprErrorKind kind);
/// The message, " at ", and the position: "unclosed bracket at 4".
std::string expr_error_text(const ExprError& error);

/// Texts are at most 512 bytes; nesting at most 32 levels; the stack at
/// most 128 values.
base::Expected<std::shared_ptr<const ExprProgram>, ExprError> compile_expr(std::string_view text);

/// The program's value at `x` and `t`; 0 for an empty program. The program
/// must come from `compile_expr`.
float eval_expr(const ExprProgram& program, float x, float t) noexcept;

/// eval_expr over many positions at one time: out[i] = f(xs[i], t). Runs
/// each instruction over a block of positions, so the dispatch is paid once
/// per block rather than once per position.
void eval_expr_many(const ExprProgram& program, const float* xs, float* out, std::size_t n,
                    float t) noexcept;

}  // namespace zyv::panel_kit
