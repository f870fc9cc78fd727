// The curve language: compile errors with their positions, and values.
#include "panel_kit/expr/expr.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace zyv::panel_kit {
namespace {

// Folds success and failure into one string, so a single table can expect either. A failure reads
// as the message, then " at " and the position.
std::string compiled(const std::string& text) {
    auto program = compile_expr(text);
    return program ? std::string("compiles") : expr_error_text(program.error());
}

// A text that fails to compile is reported here without ending the test, and yields NaN. NaN
// equals nothing, so a caller comparing values fails too; a caller testing isnan passes, which
// leaves the failure recorded here to tell.
float value_of(const std::string& text, float x = 0, float t = 0) {
    auto program = compile_expr(text);
    EXPECT_TRUE(program) << text << ": " << (program ? "" : expr_error_text(program.error()));
    return program ? eval_expr(**program, x, t) : std::nanf("");
}

// nested(2) gives "((x))". The length is 2 * levels + 1, so 32 levels make 65 characters, far
// below the 512 limit, and the depth rule is what stops them.
std::string nested(int levels) {
    return std::string(levels, '(') + "x" + std::string(levels, ')');
}

// Positions count from 0. A bracket left open is reported where its term starts, so "max(1" gives
// 0 and not 3. A leading minus uses up a level like a bracket does: in "-" + nested(31) the x at
// 32 is one level too deep, just as in nested(32).
TEST(Expressions, CompileErrors) {
    const struct {
        // A std::string, because some rows are built by length at run time.
        std::string text;
        const char* result;
    } cases[] = {
        {"", "expression ends early at 0"},
        {"   ", "expression ends early at 3"},
        {"2*", "expression ends early at 2"},
        {"1)", "leftover text at 1"},
        {"x t", "leftover text at 2"},
        {"(1", "unclosed bracket at 0"},
        {"max(1", "unclosed bracket at 0"},
        {"max(1 2)", "unclosed bracket at 0"},
        {"max(1)", "wrong number of arguments at 0"},
        {"sin()", "unexpected character at 4"},
        {"sin 2", "unexpected character at 4"},
        {"sin", "unexpected character at 3"},
        {"+1", "unexpected character at 0"},
        {"1 # 2", "unexpected character at 2"},
        {"Sin(x)", "unknown name at 0"},
        {"X", "unknown name at 0"},
        {"1e5", "leftover text at 1"},  // no exponents: 1 then the name e5
        {"x \v 1", "unexpected character at 2"},
        {"1.2.3", "unexpected character at 0"},
        {".", "unexpected character at 0"},
        {"x * é", "unexpected character at 4"},
        {std::string(513, ' '), "too long at 512"},
        {"x" + std::string(511, ' '), "compiles"},
        {nested(31), "compiles"},
        {nested(32), "nested too deep at 32"},
        {"-" + nested(31), "nested too deep at 32"},
        {"\tx\n+\f1\r", "compiles"},
    };
    for (const auto& c : cases) EXPECT_EQ(compiled(c.text), c.result) << '"' << c.text << '"';
}

// The rows fix precedence and grouping: "-2^2" is -(2^2), "2^3^2" is 2^9 and "10-4-3" is 6-3. With
// its bounds reversed, clamp(5, 3, 1) raises to the low bound first and cuts to the high one last:
// 5 stays 5, then becomes 1. A NaN operand gives way to the other one in min and max.
TEST(Expressions, Values) {
    const struct {
        const char* text;
        float value;
    } cases[] = {
        {"-2^2", -4},
        {"2^-1", 0.5f},
        {"2^3^2", 512},
        {"10-4-3", 3},
        {"8/2/2", 2},
        {"clamp(5, 0, 1)", 1},
        {"clamp(5, 3, 1)", 1},
        {"mix(2, 4, 0.25)", 2.5f},
        {"floor(-0.5)", -1},
        {"pi", 3.14159274f},
        {"min(ln(-1), 2)", 2},
        {"max(2, ln(-1))", 2},
        {"clamp(ln(-1), 3, 1)", 1},
        {"2 + 3 * 4", 14},
        {"(2 + 3) * 4", 20},
        {"-(-3)", 3},
        {"sqrt(16)", 4},
        {"exp(0)", 1},
        {"1.", 1},
        {".5", 0.5f},
        {"cos(0)", 1},
    };
    for (const auto& c : cases) EXPECT_FLOAT_EQ(value_of(c.text), c.value) << c.text;
    EXPECT_EQ(value_of("1/0"), std::numeric_limits<float>::infinity());
    EXPECT_TRUE(std::isnan(value_of("ln(-1)")));
    EXPECT_TRUE(std::isnan(value_of("sqrt(-1) + 1")));
    const float zero = value_of("abs(-0)");
    // 0 and -0 compare equal, so this check can't see the sign; signbit does.
    EXPECT_EQ(zero, 0.0f);
    EXPECT_FALSE(std::signbit(zero));
    EXPECT_TRUE(std::signbit(value_of("-0")));  // negation flips the sign bit
    EXPECT_FLOAT_EQ(value_of("x * 2 + t", 3, 1), 7);
}

TEST(Expressions, TheWaveformDefaultMatchesTheFormula) {
    const char* text = "0.5 * sin(6.28 * x - 1.2 * t) + 0.25 * sin(12.6 * x + 0.7 * t)";
    auto program = compile_expr(text);
    ASSERT_TRUE(program);
    float xs[64], out[64];
    // Dividing by 63, not 64, makes the last position exactly 1.
    for (int i = 0; i < 64; ++i) xs[i] = float(i) / 63.0f;
    eval_expr_many(**program, xs, out, 64, 2.5f);
    for (int i = 0; i < 64; ++i) {
        const float x = xs[i];
        // The f suffixes keep the sum in float, as the evaluator's results are; in double it could
        // round differently.
        const float native =
            0.5f * std::sin(6.28f * x - 1.2f * 2.5f) + 0.25f * std::sin(12.6f * x + 0.7f * 2.5f);
        EXPECT_FLOAT_EQ(out[i], native) << x;
    }
    // A program that was never compiled evaluates to 0.
    EXPECT_EQ(eval_expr(ExprProgram{}, 1, 1), 0.0f);
}

TEST(Expressions, BlocksOfPositionsGiveWhatSinglePositionsGive) {
    const char* texts[] = {"clamp(x * 3 - 1, -0.5, t)", "mix(x, -x, t) ^ 2", "max(ln(x - 0.5), x)",
                           "-(x + t) / (x - 0.25)", "floor(x * 10) + abs(t - x) * sqrt(x)"};
    // 150 positions: two whole blocks and a part of one.
    std::vector<float> xs(150), out(150);
    // Runs from -1 to about 3.03, so ln and sqrt also get negative inputs and clamp meets both its
    // bounds.
    for (std::size_t i = 0; i < xs.size(); ++i) xs[i] = float(i) / 37.0f - 1.0f;
    for (const char* text : texts) {
        auto program = compile_expr(text);
        ASSERT_TRUE(program) << text;
        eval_expr_many(**program, xs.data(), out.data(), xs.size(), 0.75f);
        for (std::size_t i = 0; i < xs.size(); ++i) {
            const float one = eval_expr(**program, xs[i], 0.75f);
            // NaN never equals NaN, so those positions need their own check; the others must match
            // exactly, with no tolerance.
            if (std::isnan(one))
                EXPECT_TRUE(std::isnan(out[i])) << text << " at " << xs[i];
            else
                EXPECT_EQ(out[i], one) << text << " at " << xs[i];
        }
    }
}

TEST(Expressions, ErrorText) {
    // Built by hand, so the wording is tested apart from the parser.
    EXPECT_EQ(expr_error_text({ExprErrorKind::unclosed_bracket, 7}), "unclosed bracket at 7");
    EXPECT_EQ(expr_error_message(ExprErrorKind::too_long), "too long");
}

}  // namespace
}  // namespace zyv::panel_kit
