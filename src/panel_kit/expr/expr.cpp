/*
 * Compiles a small arithmetic language over x and t into a postfix program and runs it.
 * compile_expr splits the text into tokens, and the Parser checks them and emits operations in
 * evaluation order while tracking how deep the value stack gets. eval_expr runs the program for
 * one x, eval_expr_many for an array of them in blocks of 64. Both use fixed stacks of kStackSize
 * values and do no bounds checks, relying on the depth check the parser makes. An operation added
 * to one evaluator has to be added to the other with the same result.
 */
#include "panel_kit/expr/expr.h"

#include "base/c_number.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>

#include <fmt/format.h>

namespace zyv::panel_kit {
namespace {

// In bytes; a text of exactly 512 is still accepted.
constexpr std::size_t kMaxLength = 512;
// Bounds the parser's recursion. Brackets, function arguments, unary minus and the right side of a
// power each use up a level, so a number compiles inside 31 brackets but not inside 32.
constexpr int kMaxDepth = 32;
// Shared by the parser's final check and both evaluators' arrays; they must keep using the same
// value, or an accepted program could run past its stack.
constexpr int kStackSize = 128;
constexpr float kPi = 3.14159274f;

enum class Tok : std::uint8_t {
    number,
    name,
    lparen,
    rparen,
    star,
    plus,
    comma,
    minus,
    slash,
    caret
};

struct Token {
    Tok kind;
    std::size_t pos;
    // A view into the source text, not a copy, so the tokens must not outlive the string given to
    // compile_expr.
    std::string_view text;  // names
    float value = 0.0f;     // numbers
};

struct Function {
    std::string_view name;
    ExprFunction code;
    // Repeated by the function arity() further down, which the block evaluator uses. The two must
    // agree, or that evaluator would take a different number of values than the parser accounted
    // for.
    int arity;
};
constexpr Function kFunctions[] = {
    {"sin", ExprFunction::sin, 1}, {"cos", ExprFunction::cos, 1},     {"tan", ExprFunction::tan, 1},
    {"abs", ExprFunction::abs, 1}, {"sqrt", ExprFunction::sqrt, 1},   {"exp", ExprFunction::exp, 1},
    {"ln", ExprFunction::ln, 1},   {"floor", ExprFunction::floor, 1}, {"min", ExprFunction::min, 2},
    {"max", ExprFunction::max, 2}, {"clamp", ExprFunction::clamp, 3}, {"mix", ExprFunction::mix, 3},
};

bool is_digit(char c) {
    return c >= '0' && c <= '9';
}
bool is_letter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

using Fail = base::Unexpected<ExprError>;
Fail fail(ExprErrorKind kind, std::size_t pos) {
    return Fail(ExprError{kind, pos});
}

base::Expected<std::vector<Token>, ExprError> tokenise(std::string_view s) {
    std::vector<Token> out;
    for (std::size_t i = 0; i < s.size();) {
        const char c = s[i];
        if (c == ' ' || c == '\t' || c == '\n' || c == '\f' || c == '\r') {
            ++i;
        } else if (is_digit(c) || c == '.') {
            // The whole run of digits and points is taken before it is judged, so "1.2.3" is one
            // bad number reported at its start, and a lone "." is refused for having no digit.
            // There is no exponent form: "1e5" becomes the number 1 and the name "e5", which the
            // parser reports as leftover text at 1.
            const std::size_t start = i;
            std::size_t digits = 0, points = 0;
            while (i < s.size() && (is_digit(s[i]) || s[i] == '.'))
                (s[i++] == '.' ? points : digits)++;
            const auto v = base::parse_decimal<float>(s.substr(start, i - start));
            if (digits == 0 || points > 1 || !v)
                return fail(ExprErrorKind::unexpected_character, start);
            out.push_back({Tok::number, start, {}, *v});
        } else if (is_letter(c)) {
            // Digits may follow the first letter, so "x2" is a single unknown name rather than x
            // times 2.
            const std::size_t start = i;
            while (i < s.size() && (is_letter(s[i]) || is_digit(s[i]))) ++i;
            out.push_back({Tok::name, start, s.substr(start, i - start)});
        } else {
            Tok kind;
            switch (c) {
                case '(': kind = Tok::lparen; break;
                case ')': kind = Tok::rparen; break;
                case '*': kind = Tok::star; break;
                case '+': kind = Tok::plus; break;
                case ',': kind = Tok::comma; break;
                case '-': kind = Tok::minus; break;
                case '/': kind = Tok::slash; break;
                case '^': kind = Tok::caret; break;
                default: return fail(ExprErrorKind::unexpected_character, i);
            }
            out.push_back({kind, i++, {}, 0.0f});
        }
    }
    return out;
}

// A recursive descent parser with one method per precedence level: expression for + and -, term
// for * and /, factor for unary minus and ^, primary for the rest. Operands are emitted before
// their operator, so the output is postfix and needs no tree. Each method returns an error or
// nothing, and the first error ends the parse. An instance serves one run, since the position,
// depth and ops are never reset.
class Parser {
public:
    Parser(const std::vector<Token>& tokens, std::size_t length)
        : tokens_(tokens), length_(length) {}

    std::optional<ExprError> run() {
        if (auto e = expression(0)) return e;
        // Two operands side by side end up here, as there is no implied multiplication: "2x" stops
        // at position 1.
        if (i_ < tokens_.size()) return ExprError{ExprErrorKind::leftover_text, tokens_[i_].pos};
        // Checked once at the end, on the peak depth of the whole program. No single token is to
        // blame, so the position is 0.
        if (max_depth_ > kStackSize) return ExprError{ExprErrorKind::nested_too_deep, 0};
        return std::nullopt;
    }
    std::size_t max_depth() const { return std::size_t(max_depth_); }

    std::vector<ExprOp> ops;

private:
    const Token* peek() const { return i_ < tokens_.size() ? &tokens_[i_] : nullptr; }
    // Falls back to the text's length, so an error at the end points just past the last character.
    std::size_t here() const { return i_ < tokens_.size() ? tokens_[i_].pos : length_; }

    // `effect` is the operation's net change to the value stack. For "x+1" the effects are 1, 1
    // and -1: the peak is 2 and one value remains. A wrong effect would spoil the bound the
    // evaluators rely on.
    void emit(ExprOp op, int effect) {
        ops.push_back(op);
        depth_ += effect;
        if (depth_ > max_depth_) max_depth_ = depth_;
    }

    // `level`: the number of factors open around this expression.
    std::optional<ExprError> expression(int level) {
        if (auto e = term(level)) return e;
        // Emitting the operator right after its right operand makes equal operators group to the
        // left: "5-3-1" becomes 5 3 - 1 -, which is 1. term does the same for * and /.
        while (const Token* t = peek()) {
            if (t->kind != Tok::plus && t->kind != Tok::minus) break;
            const ExprOpCode op = t->kind == Tok::plus ? ExprOpCode::add : ExprOpCode::subtract;
            ++i_;
            if (auto e = term(level)) return e;
            emit({op}, -1);
        }
        return std::nullopt;
    }

    std::optional<ExprError> term(int level) {
        if (auto e = factor(level)) return e;
        while (const Token* t = peek()) {
            if (t->kind != Tok::star && t->kind != Tok::slash) break;
            const ExprOpCode op = t->kind == Tok::star ? ExprOpCode::multiply : ExprOpCode::divide;
            ++i_;
            if (auto e = factor(level)) return e;
            emit({op}, -1);
        }
        return std::nullopt;
    }

    // Unary minus takes in a whole factor, power included, so "-x^2" is -(x^2). The exponent is a
    // factor too, so powers group to the right ("2^3^2" is 2^9 = 512) and an exponent may have a
    // sign, as in "2^-1".
    std::optional<ExprError> factor(int level) {
        // Must come before any recursion; each nested path passes through here, so this one test
        // limits them all.
        if (level + 1 > kMaxDepth) return ExprError{ExprErrorKind::nested_too_deep, here()};
        const int inner = level + 1;
        const Token* t = peek();
        if (!t) return ExprError{ExprErrorKind::ends_early, length_};
        if (t->kind == Tok::minus) {
            ++i_;
            if (auto e = factor(inner)) return e;
            emit({ExprOpCode::negate}, 0);
            return std::nullopt;
        }
        if (auto e = primary(inner)) return e;
        if (const Token* c = peek(); c && c->kind == Tok::caret) {
            ++i_;
            if (auto e = factor(inner)) return e;
            emit({ExprOpCode::power}, -1);
        }
        return std::nullopt;
    }

    std::optional<ExprError> primary(int level) {
        // Dereferenced without a check: factor, the only caller, has already made sure that a
        // token is there.
        const Token& t = *peek();
        switch (t.kind) {
            case Tok::number:
                ++i_;
                // The function field is a mere filler for a push; the evaluators read it for call
                // operations alone.
                emit({ExprOpCode::push, ExprFunction::sin, t.value}, 1);
                return std::nullopt;
            case Tok::lparen: {
                ++i_;
                if (auto e = expression(level)) return e;
                // A missing bracket is reported at the opening one, `t`, not where the text
                // stopped making sense.
                const Token* close = peek();
                if (!close || close->kind != Tok::rparen)
                    return ExprError{ExprErrorKind::unclosed_bracket, t.pos};
                ++i_;
                return std::nullopt;
            }
            case Tok::name: return name(t, level);
            default: return ExprError{ExprErrorKind::unexpected_character, t.pos};
        }
    }

    std::optional<ExprError> name(const Token& t, int level) {
        ++i_;
        // The comma expression emits and then yields the empty optional that means success. Names
        // are compared exactly, so "X" or "Pi" is unknown.
        if (t.text == "x") return emit({ExprOpCode::x}, 1), std::nullopt;
        if (t.text == "t") return emit({ExprOpCode::t}, 1), std::nullopt;
        if (t.text == "pi")
            return emit({ExprOpCode::push, ExprFunction::sin, kPi}, 1), std::nullopt;
        const Function* f = nullptr;
        for (const auto& candidate : kFunctions)
            if (candidate.name == t.text) f = &candidate;
        if (!f) return ExprError{ExprErrorKind::unknown_name, t.pos};
        const Token* open = peek();
        if (!open || open->kind != Tok::lparen)
            return ExprError{ExprErrorKind::unexpected_character, here()};
        ++i_;
        int count = 0;
        // Each argument leaves one value on the stack, first argument lowest, which is the order
        // the evaluators expect. Empty brackets fail inside expression, at the ")", so the count
        // test below sees at least 1.
        while (true) {
            if (auto e = expression(level)) return e;
            ++count;
            const Token* next = peek();
            if (!next) return ExprError{ExprErrorKind::unclosed_bracket, t.pos};
            if (next->kind == Tok::comma) {
                ++i_;
                continue;
            }
            if (next->kind != Tok::rparen) return ExprError{ExprErrorKind::unclosed_bracket, t.pos};
            ++i_;
            break;
        }
        if (count != f->arity) return ExprError{ExprErrorKind::wrong_argument_count, t.pos};
        // The arguments are replaced by one result, so clamp, with three, changes the depth by -2.
        emit({ExprOpCode::call, f->code}, 1 - f->arity);
        return std::nullopt;
    }

    const std::vector<Token>& tokens_;
    std::size_t length_;
    std::size_t i_ = 0;
    int depth_ = 0;
    int max_depth_ = 0;
};

// min and max that return the other argument when one is NaN.
inline float nan_min(float a, float b) {
    return std::fmin(a, b);
}
inline float nan_max(float a, float b) {
    return std::fmax(a, b);
}

}  // namespace

std::string_view expr_error_message(ExprErrorKind kind) {
    switch (kind) {
        case ExprErrorKind::unexpected_character: return "unexpected character";
        case ExprErrorKind::unknown_name: return "unknown name";
        case ExprErrorKind::wrong_argument_count: return "wrong number of arguments";
        case ExprErrorKind::unclosed_bracket: return "unclosed bracket";
        case ExprErrorKind::ends_early: return "expression ends early";
        case ExprErrorKind::leftover_text: return "leftover text";
        case ExprErrorKind::nested_too_deep: return "nested too deep";
        case ExprErrorKind::too_long: return "too long";
    }
    // Reached just for a value outside the enum. With no default in the switch, a compiler can
    // warn when a new kind has no message.
    return "unexpected character";
}

// Gives, for instance, "unknown name at 4", where positions are byte offsets counted from 0.
std::string expr_error_text(const ExprError& error) {
    return fmt::format("{} at {}", expr_error_message(error.kind), error.position);
}

// Checks the length before doing any work, then tokenises and parses, passing on the first error.
// Empty or blank text fails with ends_early, so a program returned from here has at least one
// operation. It is handed out as const, which lets several holders share it.
base::Expected<std::shared_ptr<const ExprProgram>, ExprError> compile_expr(std::string_view text) {
    if (text.size() > kMaxLength) return fail(ExprErrorKind::too_long, kMaxLength);
    auto tokens = tokenise(text);
    if (!tokens) return Fail(tokens.error());
    Parser parser(*tokens, text.size());
    if (auto e = parser.run()) return Fail(*e);
    auto program = std::make_shared<ExprProgram>();
    program->ops = std::move(parser.ops);
    program->depth = parser.max_depth();
    return std::shared_ptr<const ExprProgram>(std::move(program));
}

namespace {

// One function over `n` lanes; arguments start at `a` (first argument) with
// `stride` floats between arguments, the result goes into the first.
void call_lanes(ExprFunction f, float* a, std::size_t stride, std::size_t n) {
    float* b = a + stride;
    float* c = b + stride;
    switch (f) {
        case ExprFunction::sin:
            for (std::size_t i = 0; i < n; ++i) a[i] = std::sin(a[i]);
            break;
        case ExprFunction::cos:
            for (std::size_t i = 0; i < n; ++i) a[i] = std::cos(a[i]);
            break;
        case ExprFunction::tan:
            for (std::size_t i = 0; i < n; ++i) a[i] = std::tan(a[i]);
            break;
        case ExprFunction::abs:
            for (std::size_t i = 0; i < n; ++i) a[i] = std::fabs(a[i]);
            break;
        case ExprFunction::sqrt:
            for (std::size_t i = 0; i < n; ++i) a[i] = std::sqrt(a[i]);
            break;
        case ExprFunction::exp:
            for (std::size_t i = 0; i < n; ++i) a[i] = std::exp(a[i]);
            break;
        case ExprFunction::ln:
            for (std::size_t i = 0; i < n; ++i) a[i] = std::log(a[i]);
            break;
        case ExprFunction::floor:
            for (std::size_t i = 0; i < n; ++i) a[i] = std::floor(a[i]);
            break;
        case ExprFunction::min:
            for (std::size_t i = 0; i < n; ++i) a[i] = nan_min(a[i], b[i]);
            break;
        case ExprFunction::max:
            for (std::size_t i = 0; i < n; ++i) a[i] = nan_max(a[i], b[i]);
            break;
        case ExprFunction::clamp:
            // The upper limit is applied last, so it wins when the limits cross: clamp(5, 10, 3)
            // is 3.
            for (std::size_t i = 0; i < n; ++i) a[i] = nan_min(nan_max(a[i], b[i]), c[i]);
            break;
        case ExprFunction::mix:
            // The third argument is not limited to 0..1: mix(2, 6, 0.5) is 4 and mix(2, 6, 2) is
            // 10.
            for (std::size_t i = 0; i < n; ++i) a[i] = a[i] + (b[i] - a[i]) * c[i];
            break;
    }
}

// Must match the arity column of kFunctions; a new function with more than one argument needs a
// case here, as the default is 1.
int arity(ExprFunction f) {
    switch (f) {
        case ExprFunction::min:
        case ExprFunction::max: return 2;
        case ExprFunction::clamp:
        case ExprFunction::mix: return 3;
        default: return 1;
    }
}

// Runs the program over n <= kLanes positions; `stack` holds depth x kLanes.
template <std::size_t kLanes>
void eval_block(const ExprProgram& program, const float* xs, float* out, std::size_t n, float t,
                float* stack) {
    std::size_t top = 0;  // values on the stack
    // Slots lie kLanes floats apart even when n is smaller, so a short last block uses the same
    // layout and leaves the tail of each slot untouched.
    auto slot = [&](std::size_t k) { return stack + k * kLanes; };
    for (const ExprOp& op : program.ops) {
        switch (op.op) {
            case ExprOpCode::push: std::fill_n(slot(top++), n, op.value); break;
            case ExprOpCode::x: std::copy_n(xs, n, slot(top++)); break;
            case ExprOpCode::t: std::fill_n(slot(top++), n, t); break;
            case ExprOpCode::negate: {
                float* a = slot(top - 1);
                for (std::size_t i = 0; i < n; ++i) a[i] = -a[i];
                break;
            }
            case ExprOpCode::add:
            case ExprOpCode::subtract:
            case ExprOpCode::multiply:
            case ExprOpCode::divide:
            case ExprOpCode::power: {
                // After the decrement the right operand is at slot(top) and the left one just
                // below, where the result goes. Swapping them would break subtract, divide and
                // power.
                --top;
                float* a = slot(top - 1);
                const float* b = slot(top);
                // Choosing the operation outside the loops keeps them free of branches. The
                // default is power, the one case left of the five that lead here.
                switch (op.op) {
                    case ExprOpCode::add:
                        for (std::size_t i = 0; i < n; ++i) a[i] += b[i];
                        break;
                    case ExprOpCode::subtract:
                        for (std::size_t i = 0; i < n; ++i) a[i] -= b[i];
                        break;
                    case ExprOpCode::multiply:
                        for (std::size_t i = 0; i < n; ++i) a[i] *= b[i];
                        break;
                    case ExprOpCode::divide:
                        for (std::size_t i = 0; i < n; ++i) a[i] /= b[i];
                        break;
                    default:
                        for (std::size_t i = 0; i < n; ++i) a[i] = std::pow(a[i], b[i]);
                        break;
                }
                break;
            }
            case ExprOpCode::call: {
                const int k = arity(op.function);
                // Leaves the first argument's slot as the new top: clamp with three values goes
                // from top 3 to 1 and writes its result to slot 0.
                top -= std::size_t(k - 1);
                call_lanes(op.function, slot(top - 1), kLanes, n);
                break;
            }
        }
    }
    // One value remains, in slot 0. Since `out` is written only after the last operation has run,
    // it may be the same array as `xs`.
    std::copy_n(slot(0), n, out);
}

}  // namespace

float eval_expr(const ExprProgram& program, float x, float t) noexcept {
    // A compiled program writes every slot before it reads it, so only the
    // empty program needs the stack's zero.
    if (program.ops.empty()) return 0.0f;
    // program.depth is not consulted: the fixed size is enough because Parser::run refuses
    // programs that go deeper.
    float stack[kStackSize];
    int top = 0;  // number of values on the stack
    for (const ExprOp& op : program.ops) {
        switch (op.op) {
            case ExprOpCode::push: stack[top++] = op.value; break;
            case ExprOpCode::x: stack[top++] = x; break;
            case ExprOpCode::t: stack[top++] = t; break;
            case ExprOpCode::negate: stack[top - 1] = -stack[top - 1]; break;
            case ExprOpCode::add: --top, stack[top - 1] += stack[top]; break;
            case ExprOpCode::subtract: --top, stack[top - 1] -= stack[top]; break;
            case ExprOpCode::multiply: --top, stack[top - 1] *= stack[top]; break;
            case ExprOpCode::divide: --top, stack[top - 1] /= stack[top]; break;
            case ExprOpCode::power:
                --top, stack[top - 1] = std::pow(stack[top - 1], stack[top]);
                break;
            case ExprOpCode::call: {
                // Points one past the top value, so a[-1] is the last argument and a[-3] the first
                // of three. The result replaces the first argument, and `top` drops by the rest.
                float* a = stack + top;
                switch (op.function) {
                    case ExprFunction::sin: a[-1] = std::sin(a[-1]); break;
                    case ExprFunction::cos: a[-1] = std::cos(a[-1]); break;
                    case ExprFunction::tan: a[-1] = std::tan(a[-1]); break;
                    case ExprFunction::abs: a[-1] = std::fabs(a[-1]); break;
                    case ExprFunction::sqrt: a[-1] = std::sqrt(a[-1]); break;
                    case ExprFunction::exp: a[-1] = std::exp(a[-1]); break;
                    case ExprFunction::ln: a[-1] = std::log(a[-1]); break;
                    case ExprFunction::floor: a[-1] = std::floor(a[-1]); break;
                    case ExprFunction::min: a[-2] = nan_min(a[-2], a[-1]), --top; break;
                    case ExprFunction::max: a[-2] = nan_max(a[-2], a[-1]), --top; break;
                    case ExprFunction::clamp:
                        a[-3] = nan_min(nan_max(a[-3], a[-2]), a[-1]), top -= 2;
                        break;
                    case ExprFunction::mix:
                        a[-3] = a[-3] + (a[-2] - a[-3]) * a[-1], top -= 2;
                        break;
                }
                break;
            }
        }
    }
    return stack[0];
}

void eval_expr_many(const ExprProgram& program, const float* xs, float* out, std::size_t n,
                    float t) noexcept {
    if (program.ops.empty()) {
        std::fill_n(out, n, 0.0f);
        return;
    }
    constexpr std::size_t kLanes = 64;
    // 128 slots of 64 floats take 32 KiB of the calling thread's stack. The array is reused by the
    // blocks without clearing, as slots are written before they are read.
    float stack[kStackSize * kLanes];
    for (std::size_t start = 0; start < n; start += kLanes) {
        // The last block takes what is left: n = 150 runs as 64, 64 and 22. With n = 0 the loop
        // does not run and `out` is not touched.
        const std::size_t count = std::min(kLanes, n - start);
        eval_block<kLanes>(program, xs + start, out + start, count, t, stack);
    }
}

}  // namespace zyv::panel_kit
