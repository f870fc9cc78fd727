// Expressions: literals, operators with WGSL's typing rules (abstract
// literals take the type of their concrete partner, nothing else converts
// implicitly), constructors and conversions, member and index access.
#include <cerrno>
#include <cfloat>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <set>

#include "base/c_number.h"
#include "viz/wgsl/diagnostic.h"
#include "viz/wgsl/translator.h"

namespace zyv::viz::wgsl {

namespace {

// Rounds a folded double to f32 and spells it for GLSL. The sign stays in the text, so
// scalar_code() is the one that parenthesises negative values.
std::string float_text(double value) {
    // The shortest text that reads back as the same f32.
    char buf[48];
    const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, static_cast<float>(value));
    std::string s = ec == std::errc() ? std::string(buf, end) : std::string("0");
    // 2.0 comes out of to_chars as "2", which GLSL reads as an int, so ".0" is added. Text with a
    // point or an exponent, such as "1e+20", is a float already, and the n in the set keeps "inf"
    // and "nan" from gaining a suffix.
    if (s.find_first_of(".en") == std::string::npos) s += ".0";
    return s;
}

// Constants are held as 64-bit integers, so a folded result that has left the 32-bit range is
// still exact when it is tested here.
bool fits_i32(std::int64_t v) {
    return v >= INT32_MIN && v <= INT32_MAX;
}
// u32 constants share the signed 64-bit field, so 3u - 5u arrives as -2 and the lower bound
// catches it.
bool fits_u32(std::int64_t v) {
    return v >= 0 && v <= static_cast<std::int64_t>(UINT32_MAX);
}

std::string join(const std::vector<std::string>& parts) {
    std::string out;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (i) out += ", ";
        out += parts[i];
    }
    return out;
}

// WGSL's builtin functions outside our subset, refused by name.
bool is_unsupported_builtin(const std::string& name) {
    // call() looks here after is_builtin() has said no, so an entry affects the error text and
    // doesn't disable a builtin that is implemented.
    static const std::set<std::string> kNames = {
        "arrayLength", "atomicAdd", "atomicAnd", "atomicCompareExchangeWeak", "atomicExchange",
        "atomicLoad", "atomicMax", "atomicMin", "atomicOr", "atomicStore", "atomicSub",
        "atomicXor", "countLeadingZeros", "countOneBits", "countTrailingZeros", "dot4I8Packed",
        "dot4U8Packed", "dpdxCoarse", "dpdxFine", "dpdyCoarse", "dpdyFine", "extractBits",
        "firstLeadingBit", "firstTrailingBit", "frexp", "fwidthCoarse", "fwidthFine",
        "insertBits", "ldexp", "modf", "pack2x16float", "pack2x16snorm", "pack2x16unorm",
        "pack4x8snorm", "pack4x8unorm", "pack4xI8", "pack4xI8Clamp", "pack4xU8", "pack4xU8Clamp",
        "quantizeToF16", "reverseBits", "storageBarrier", "textureBarrier", "textureGather",
        "textureGatherCompare", "textureNumLayers", "textureNumLevels", "textureNumSamples",
        "textureSampleBaseClampToEdge", "textureSampleBias", "textureSampleCompare",
        "textureSampleCompareLevel", "textureSampleGrad", "textureStore", "unpack2x16float",
        "unpack2x16snorm", "unpack2x16unorm", "unpack4x8snorm", "unpack4x8unorm", "unpack4xI8",
        "unpack4xU8", "workgroupBarrier", "workgroupUniformLoad"};
    return kNames.count(name) > 0;
}

// Takes a component kind, so vectors go through component_kind() first. Bool isn't an integer
// here, which is why `&` and `|` on bools have a branch of their own in binary_vals().
bool is_integer_kind(K k) {
    return k == K::I32 || k == K::U32 || k == K::AInt;
}
bool is_numeric_kind(K k) {
    return k == K::I32 || k == K::U32 || k == K::F32 || is_abstract_kind(k);
}

}  // namespace

// Spells one constant as GLSL. Negative numbers get parentheses so that the text can be pasted
// after another operator: a minus followed by -1 gives "- (-1)" rather than a decrement.
std::string Translator::scalar_code(K k, const Scalar& s) const {
    switch (k) {
        case K::Bool: return s.b ? "true" : "false";
        case K::I32:
        case K::AInt:
            // GLSL parses -2147483648 as a minus applied to 2147483648, which doesn't fit a signed
            // int, so the smallest i32 is written as a subtraction.
            if (s.i == INT32_MIN) return "(-2147483647 - 1)";
            return s.i < 0 ? "(" + std::to_string(s.i) + ")" : std::to_string(s.i);
        // GLSL ES doesn't convert int to uint implicitly, so the suffix is part of the value's
        // type and can't be dropped.
        case K::U32: return std::to_string(s.i) + "u";
        default: {
            const std::string t = float_text(s.f);
            return t[0] == '-' ? "(" + t + ")" : t;
        }
    }
}

// Rebuilds the text of a constant from its components. A scalar reads the first entry and throws
// if there is none. A vector writes each entry in its element kind, so c must hold one Scalar per
// component.
std::string Translator::const_code(const Type& t, const std::vector<Scalar>& c) const {
    if (is_scalar(t.k)) return scalar_code(t.k, c.at(0));
    std::vector<std::string> parts;
    for (const Scalar& s : c) parts.push_back(scalar_code(t.elem, s));
    return glsl_name(t) + "(" + join(parts) + ")";
}

// Gives an abstract constant a concrete kind while keeping its shape: vec2(1, 2) asked for F32
// becomes a vec2<f32>. A value that is already concrete comes back unchanged even if its kind
// differs from the one asked for, so the caller has to compare types itself.
Val Translator::concretize(Val v, K kind, const Span& at) {
    if (!is_abstract(v.t)) return v;
    const K from = component_kind(v.t);
    // An abstract int may become f32, i32 or u32, but an abstract float has f32 as its single
    // target: 1.0 doesn't turn into an i32 even though it is whole. Explicit constructors such as
    // i32(1.5) are dealt with in construct() before they get here.
    if (from == K::AFloat && kind != K::F32)
        fail_at(at, "can't convert abstract-float to " + wgsl_name(scalar_type(kind)));
    if (kind != K::I32 && kind != K::U32 && kind != K::F32)
        fail_at(at, "can't convert " + wgsl_name(v.t) + " to " + wgsl_name(scalar_type(kind)));
    // This relies on abstract values carrying their constants in c, which the folding code in this
    // file keeps up. Each component is checked, so one bad element rejects the whole vector.
    for (Scalar& s : v.c) {
        if (kind == K::F32) {
            const double f = from == K::AInt ? static_cast<double>(s.i) : s.f;
            // Written as a negated comparison so that a NaN, for which the comparison is false, is
            // refused along with values beyond FLT_MAX.
            if (!(std::fabs(f) <= FLT_MAX))
                fail_at(at, "the value " + float_text(f) + " can't be represented as f32");
            s.f = f;
        } else if (kind == K::I32 ? !fits_i32(s.i) : !fits_u32(s.i)) {
            fail_at(at, "the value " + std::to_string(s.i) + " can't be represented as " +
                            wgsl_name(scalar_type(kind)));
        }
    }
    // A vector keeps its component kind in elem and a scalar keeps it in k. Writing kind to the
    // wrong one would turn a vector into a scalar.
    if (v.t.k == K::Vec)
        v.t.elem = kind;
    else
        v.t.k = kind;
    // The old text can't be reused, because the spelling depends on the kind: the constant 1 is
    // "1" as i32, "1u" as u32 and "1.0" as f32.
    v.code = const_code(v.t, v.c);
    return v;
}

// Applies WGSL's default kinds when no partner decides: abstract ints become i32 and abstract
// floats f32. The range check still applies, so 3000000000 fails here although it would have
// fitted a u32.
Val Translator::materialize(Val v, const Span& at) {
    if (!is_abstract(v.t)) return v;
    return concretize(std::move(v), component_kind(v.t) == K::AInt ? K::I32 : K::F32, at);
}

// The one implicit conversion, used for arguments, members and elements. Types must match exactly,
// or v must be abstract with the same shape as a numeric target. A scalar isn't widened to a
// vector, and an i32 doesn't become a u32.
Val Translator::convert_to(Val v, const Type& target, const Span& at) {
    if (v.t == target) return v;
    if (is_abstract(v.t) && is_scalar_or_vec(target) && width(v.t) == width(target) &&
        (v.t.k == K::Vec) == (target.k == K::Vec)) {
        const K kind = component_kind(target);
        if (kind == K::F32 || kind == K::I32 || kind == K::U32)
            return concretize(std::move(v), kind, at);
    }
    fail_at(at, "expected " + wgsl_name(target) + ", found " + wgsl_name(v.t));
}

// Repeats a concrete scalar across a vector through GLSL's one-argument constructor. The result
// carries no constants, so later steps treat it as a run-time value.
Val Translator::splat(const Val& scalar, const Type& vec) const {
    Val out;
    out.t = vec;
    out.code = glsl_name(vec) + "(" + scalar.code + ")";
    return out;
}

// Translates an expression bottom-up: the operands become Vals first, then their types are checked
// and the GLSL text is built around theirs. A non-empty c marks a value whose components are all
// known, and the folding steps depend on that. Each case returns or fails, so reaching the end
// means an unhandled kind.
Val Translator::expr(const Expr& e) {
    switch (e.kind) {
        case ExprKind::Bool: {
            Val v;
            v.t = scalar_type(K::Bool);
            v.c = {Scalar{e.text == "true"}};
            v.code = e.text;
            return v;
        }
        case ExprKind::Int: {
            std::string digits = e.text;
            K kind = K::AInt;
            // A suffix fixes the kind at once. Neither i nor u is a hex digit, so the last
            // character of 0x1F can't be mistaken for one.
            if (digits.back() == 'i' || digits.back() == 'u') {
                kind = digits.back() == 'i' ? K::I32 : K::U32;
                digits.pop_back();
            }
            const bool hex = digits.size() > 2 && (digits[1] == 'x' || digits[1] == 'X');
            // strtoull sets errno on overflow but doesn't clear it on success, so a stale ERANGE
            // from earlier code would reject a good literal.
            errno = 0;
            const unsigned long long value =
                std::strtoull(digits.c_str() + (hex ? 2 : 0), nullptr, hex ? 16 : 10);
            // The value is stored signed, so anything above INT64_MAX is refused too, even though
            // strtoull can represent it.
            if (errno == ERANGE || value > static_cast<unsigned long long>(INT64_MAX))
                fail_at(e.span, "the literal " + e.text + " is too large");
            Val v;
            v.t = scalar_type(kind);
            v.c = {Scalar{false, static_cast<std::int64_t>(value), 0}};
            // The literal is tested before any minus is applied. 2147483648i is therefore refused
            // even behind a minus, while -2147483648 without a suffix works: it is negated as an
            // abstract int and meets the i32 limit afterwards.
            if (kind == K::I32 && !fits_i32(v.c[0].i))
                fail_at(e.span, "the literal " + e.text + " is too large for i32");
            if (kind == K::U32 && !fits_u32(v.c[0].i))
                fail_at(e.span, "the literal " + e.text + " is too large for u32");
            v.code = scalar_code(kind, v.c[0]);
            return v;
        }
        case ExprKind::Float: {
            std::string digits = e.text;
            K kind = K::AFloat;
            if (digits.back() == 'f') {
                kind = K::F32;
                digits.pop_back();
            }
            // Not strtod: WGSL writes its point whatever LC_NUMERIC says.
            const double value = base::read_c_number(digits).value;
            // With an f suffix the f32 limit applies right away. Without it the value stays a
            // double, and concretize() applies that limit once a concrete kind is needed.
            if (!std::isfinite(value) || (kind == K::F32 && std::fabs(value) > FLT_MAX))
                fail_at(e.span, "the literal " + e.text + " is too large");
            Val v;
            v.t = scalar_type(kind);
            v.c = {Scalar{false, 0, value}};
            v.code = scalar_code(kind, v.c[0]);
            return v;
        }
        case ExprKind::Ident: return identifier(e);
        case ExprKind::Call: return call(e);
        case ExprKind::Unary: {
            Val a = expr(*e.kids[0]);
            const Type& t = a.t;
            Val out;
            out.t = t;
            if (e.text == "-") {
                // For a vector this is the element kind, so one test covers both shapes. u32 and
                // bool are refused.
                const K k = component_kind(t);
                if (!(k == K::I32 || k == K::F32 || is_abstract_kind(k)) ||
                    !(is_scalar_or_vec(t) || t.k == K::Mat))
                    fail_at(e.span, "`-` needs a signed number, found " + wgsl_name(t));
                // Folds abstract values and f32 constants, vectors included. i32 is left out
                // because its smallest value has no positive counterpart; scalars of that kind are
                // handled just below.
                if (!a.c.empty() && k != K::I32) {
                    out.c = a.c;
                    for (Scalar& s : out.c) {
                        if (k == K::AInt) {
                            // The smallest 64-bit value can't be negated, and doing so would be
                            // undefined behaviour in C++.
                            if (s.i == INT64_MIN) fail_at(e.span, "the value overflows");
                            s.i = -s.i;
                        } else {
                            s.f = -s.f;
                        }
                    }
                    out.code = const_code(t, out.c);
                    return out;
                }
                // An i32 constant folds unless it is INT32_MIN. That value, i32 vectors and
                // run-time operands fall through to an emitted negation without constants.
                if (!a.c.empty() && t.k == K::I32 && a.c[0].i != INT32_MIN) {
                    out.c = {Scalar{false, -a.c[0].i, 0}};
                    out.code = scalar_code(K::I32, out.c[0]);
                    return out;
                }
                out.code = "(- " + a.code + ")";
                return out;
            }
            if (e.text == "!") {
                if (component_kind(t) != K::Bool || !is_scalar_or_vec(t))
                    fail_at(e.span, "`!` needs a bool, found " + wgsl_name(t));
                // A scalar bool folds. Constant bool vectors take the run-time form below, which
                // loses nothing but the folding.
                if (!a.c.empty() && t.k == K::Bool) {
                    out.c = {Scalar{!a.c[0].b}};
                    out.code = scalar_code(K::Bool, out.c[0]);
                    return out;
                }
                // GLSL's ! takes a single bool, so vectors need the not() function.
                out.code = t.k == K::Vec ? "not(" + a.code + ")" : "(!" + a.code + ")";
                return out;
            }
            // `~`
            a = materialize(std::move(a), e.span);
            if (!is_integer_kind(component_kind(a.t)) || !is_scalar_or_vec(a.t))
                fail_at(e.span, "`~` needs an integer, found " + wgsl_name(a.t));
            out.t = a.t;
            out.code = "(~" + a.code + ")";
            return out;
        }
        case ExprKind::Binary:
            return binary_vals(e.text, expr(*e.kids[0]), expr(*e.kids[1]), e.span);
        case ExprKind::Member: {
            Val base = expr(*e.kids[0]);
            // The second child supplies the position of the name for error messages; the name
            // itself is in e.text.
            const Span& name_at = e.kids[1]->span;
            if (base.t.k == K::Struct) {
                const StructInfo& s = structs_[static_cast<std::size_t>(base.t.sid)];
                for (const auto& [name, type] : s.members) {
                    if (name != e.text) continue;
                    Val out;
                    out.t = type;
                    // Member names pass through mangle(), so the text written here has to agree
                    // with the names used where the struct is declared.
                    out.code = base.code + "." + mangle(name);
                    // A member of a reference is still a reference to the same variable, so both
                    // fields are handed on.
                    out.ref = base.ref;
                    out.ref_name = base.ref_name;
                    return out;
                }
                fail_at(name_at, "`" + s.name + "` has no member `" + e.text + "`");
            }
            if (base.t.k != K::Vec) fail_at(name_at, wgsl_name(base.t) + " has no members");
            const std::string& letters = e.text;
            const std::string_view sets[] = {"xyzw", "rgba"};
            int set = -1;
            std::vector<int> picks;
            // Maps each letter to a component number. The first letter chooses the xyzw or the
            // rgba set and the others must stay in it: .bgr picks 2, 1, 0, while .xg fails.
            // Repeated letters such as .xx are accepted.
            for (const char ch : letters) {
                int found = -1;
                for (int si = 0; si < 2 && found < 0; ++si) {
                    const auto at = sets[si].find(ch);
                    if (at != std::string_view::npos && (set < 0 || set == si)) {
                        set = si;
                        found = static_cast<int>(at);
                    }
                }
                // Also refuses components the vector doesn't have, such as .z on a vec2, and names
                // longer than four letters.
                if (found < 0 || found >= base.t.n || letters.size() > 4)
                    fail_at(name_at, "`" + letters + "` isn't a swizzle of " + wgsl_name(base.t));
                picks.push_back(found);
            }
            Val out;
            // One letter gives a scalar and not a one-component vector. The element kind is kept,
            // so swizzling an abstract vector stays abstract.
            out.t = picks.size() == 1 ? scalar_type(base.t.elem)
                                      : vec_type(base.t.elem, static_cast<int>(picks.size()));
            // Constants are picked straight from c, so vec3(1, 2, 3).zy becomes a constant vector
            // of 3 and 2 and can still take part in folding.
            if (!base.c.empty()) {
                for (const int p : picks) out.c.push_back(base.c[static_cast<std::size_t>(p)]);
                out.code = const_code(out.t, out.c);
                return out;
            }
            out.code = base.code + "." + letters;
            // A single component can be stored to, so it stays a reference. In WGSL a swizzle of
            // several components is a plain value, so ref keeps its default there.
            if (picks.size() == 1) {
                out.ref = base.ref;
                out.ref_name = base.ref_name;
            }
            return out;
        }
        case ExprKind::Index: {
            Val base = expr(*e.kids[0]);
            Val index = expr(*e.kids[1]);
            const Span& at = e.kids[1]->span;
            int size = 0;
            Type element;
            if (base.t.k == K::Array) {
                size = base.t.count;
                element = *base.t.inner;
            } else if (base.t.k == K::Vec) {
                size = base.t.n;
                element = scalar_type(base.t.elem);
            } else if (base.t.k == K::Mat) {
                // A matrix is indexed by column: n is the number of columns and each one is a
                // vector of rows floats. For a mat3x2 the limit is 3 and the element a vec2<f32>.
                size = base.t.n;
                element = vec_type(K::F32, base.t.rows);
            } else {
                fail_at(e.kids[0]->span, wgsl_name(base.t) + " can't be indexed");
            }
            const K ik = index.t.k;
            if (ik != K::I32 && ik != K::U32 && ik != K::AInt)
                fail_at(at, "an index has to be i32 or u32, found " + wgsl_name(index.t));
            Val out;
            out.t = element;
            out.ref = base.ref;
            out.ref_name = base.ref_name;
            // A known index is checked now and is an error when out of range, while a run-time
            // index is clamped further down. For an array of 4, index 4 is refused.
            if (!index.c.empty()) {
                const std::int64_t i = index.c[0].i;
                if (i < 0 || i >= size)
                    fail_at(at, "index " + std::to_string(i) + " is out of bounds for " +
                                    wgsl_name(base.t));
                // Constant vector with constant index: the component itself is the result and its
                // kind, abstract or not, is kept.
                if (!base.c.empty() && base.t.k == K::Vec) {
                    out.c = {base.c[static_cast<std::size_t>(i)]};
                    out.code = const_code(out.t, out.c);
                    return out;
                }
                base = materialize(std::move(base), e.span);
                out.t = base.t.k == K::Vec ? scalar_type(base.t.elem) : element;
                out.code = base.code + "[" + std::to_string(i) + "]";
                return out;
            }
            // A run-time index can't pick a component at translation time, so an abstract vector
            // has to become concrete. The element type was taken before that and is read again:
            // vec3(1, 2, 3)[i] yields an i32 and not an abstract int.
            base = materialize(std::move(base), e.span);
            if (base.t.k == K::Vec) out.t = scalar_type(base.t.elem);
            // Out-of-range indices read and write the last element, as WGSL
            // allows, instead of GLSL's undefined behaviour.
            if (ik == K::U32)
                out.code =
                    base.code + "[min(" + index.code + ", " + std::to_string(size - 1) + "u)]";
            else
                out.code =
                    base.code + "[clamp(" + index.code + ", 0, " + std::to_string(size - 1) + ")]";
            return out;
        }
    }
    fail_at(e.span, "unsupported expression");
}

namespace {

// Evaluates an integer operator in 64 bits. False means there is no valid result: overflow,
// division by zero, a bad shift count or an operator it doesn't know. Don't read out after a false
// return. Limits of 32 bits are left to the caller.
bool fold_int(const std::string& op, std::int64_t a, std::int64_t b, std::int64_t& out) {
    if (op == "+") return !__builtin_add_overflow(a, b, &out);
    if (op == "-") return !__builtin_sub_overflow(a, b, &out);
    if (op == "*") return !__builtin_mul_overflow(a, b, &out);
    if (op == "/" || op == "%") {
        // Both cases would trap or be undefined in C++: a zero divisor, and the smallest value
        // divided by -1, whose result is one past INT64_MAX.
        if (b == 0 || (a == INT64_MIN && b == -1)) return false;
        out = op == "/" ? a / b : a % b;
        return true;
    }
    if (op == "&")
        out = a & b;
    else if (op == "|")
        out = a | b;
    else if (op == "^")
        out = a ^ b;
    else if (op == "<<") {
        if (b < 0 || b > 62) return false;
        // Shifts the limits right instead of shifting a left, which tests for overflow without
        // causing one. With b = 62 the upper limit is INT64_MAX >> 62 = 1, so 1 << 62 passes and 2
        // << 62 fails.
        if (a != 0 && (a > (INT64_MAX >> b) || a < (INT64_MIN >> b))) return false;
        // Goes through unsigned because shifting a negative signed value left was undefined before
        // C++20.
        out = static_cast<std::int64_t>(static_cast<std::uint64_t>(a) << b);
    } else if (op == ">>") {
        if (b < 0 || b > 63) return false;
        out = a >> b;
    } else
        return false;
    return true;
}

}  // namespace

// Types and emits a binary operation on two translated operands. The order of the stages matters:
// && and || first, then shifts, whose operands may differ in type, then abstract operands are
// settled, and the remaining branches can assume that both sides are concrete.
Val Translator::binary_vals(const std::string& op, Val a, Val b, const Span& at) {
    for (const Val* v : {&a, &b}) {
        const K k = v->t.k;
        if (k == K::Void || k == K::Texture || k == K::Sampler || k == K::Struct || k == K::Array)
            fail_at(at, "`" + op + "` can't take " + wgsl_name(v->t));
    }
    Val out;
    if (op == "&&" || op == "||") {
        // Tests k itself and not the component kind, so bool vectors are refused. The GLSL
        // operators short-circuit as WGSL's do, so the text is passed through.
        if (a.t.k != K::Bool || b.t.k != K::Bool)
            fail_at(at, "`" + op + "` needs two bools, found " + wgsl_name(a.t) + " and " +
                            wgsl_name(b.t));
        out.t = a.t;
        out.code = "(" + a.code + " " + op + " " + b.code + ")";
        return out;
    }
    const bool shift = op == "<<" || op == ">>";
    if (shift) {
        if (!is_integer_kind(component_kind(a.t)) || !is_scalar_or_vec(a.t))
            fail_at(at, "`" + op + "` shifts an integer, found " + wgsl_name(a.t));
        // With a concrete count the left side can't stay abstract: in 1 << n, with n a u32, the 1
        // becomes an i32.
        if (is_abstract(a.t) && !is_abstract(b.t)) a = materialize(std::move(a), at);
        if (!is_abstract(a.t)) {
            // The count has to be u32 in the same shape as the left side. In x << 1 the 1 turns
            // into 1u; an i32 variable as count is an error, and so is a scalar count for a
            // vector.
            Type count = a.t;
            if (count.k == K::Vec)
                count.elem = K::U32;
            else
                count.k = K::U32;
            b = convert_to(std::move(b), count, at);
        }
        // Two abstract scalars fold in 64 bits and stay abstract, so 1 << 40 is valid as long as
        // its final use can hold it.
        if (is_abstract(a.t) && a.t.k == K::AInt && b.t.k == K::AInt) {
            out.t = a.t;
            out.c = {Scalar{}};
            if (!fold_int(op, a.c[0].i, b.c[0].i, out.c[0].i)) fail_at(at, "the shift overflows");
            out.code = scalar_code(K::AInt, out.c[0]);
            return out;
        }
        a = materialize(std::move(a), at);
        b = materialize(std::move(b), at);
        out.t = a.t;
        // A constant count of 32 or more is an error in WGSL, so it is reported and not masked.
        if (!b.c.empty()) {
            for (const Scalar& s : b.c) {
                if (s.i >= 32)
                    fail_at(at, "a shift by " + std::to_string(s.i) + " is out of range");
            }
            out.code = "(" + a.code + " " + op + " " + b.code + ")";
        } else {
            // GLSL leaves shifts by 32 or more undefined, while WGSL uses the count modulo 32.
            // Masking with 31 gives that: a run-time count of 33 shifts by 1. A vector count needs
            // the mask as a vector of its own type.
            const std::string mask = b.t.k == K::Vec ? glsl_name(b.t) + "(31u)" : "31u";
            out.code = "(" + a.code + " " + op + " (" + b.code + " & " + mask + "))";
        }
        return out;
    }
    // Abstract operands take the concrete partner's kind.
    if (is_abstract(a.t) && !is_abstract(b.t))
        a = concretize(std::move(a), component_kind(b.t), at);
    // At most one of these two conversions does anything, as both sides are concrete after the
    // first. The kind changes but not the shape: in 2 * v with v a vec3<f32>, the 2 becomes the
    // scalar 2.0. In 1.5 + i with i an i32 the conversion fails.
    if (is_abstract(b.t) && !is_abstract(a.t))
        b = concretize(std::move(b), component_kind(a.t), at);
    const bool arithmetic = op == "+" || op == "-" || op == "*" || op == "/" || op == "%";
    const bool compare =
        op == "==" || op == "!=" || op == "<" || op == "<=" || op == ">" || op == ">=";
    // No concrete partner. Scalars are folded and stay abstract, so precision isn't lost early;
    // vectors get a default kind and go on to the concrete branches.
    if (is_abstract(a.t) && is_abstract(b.t)) {
        if (a.t.k == K::Vec || b.t.k == K::Vec) {
            // vec2(1) * 0.5: the integer side follows the float side.
            const bool as_float =
                component_kind(a.t) == K::AFloat || component_kind(b.t) == K::AFloat;
            a = concretize(std::move(a), as_float ? K::F32 : K::I32, at);
            b = concretize(std::move(b), as_float ? K::F32 : K::I32, at);
        } else {
            // One float operand makes the whole operation float: 1 / 2 is the integer 0, but 1 /
            // 2.0 is 0.5.
            const bool as_float = a.t.k == K::AFloat || b.t.k == K::AFloat;
            const double fa = a.t.k == K::AInt ? static_cast<double>(a.c[0].i) : a.c[0].f;
            const double fb = b.t.k == K::AInt ? static_cast<double>(b.c[0].i) : b.c[0].f;
            Scalar r;
            if (compare) {
                out.t = scalar_type(K::Bool);
                if (as_float)
                    r.b = op == "=="   ? fa == fb
                          : op == "!=" ? fa != fb
                          : op == "<"  ? fa < fb
                          : op == "<=" ? fa <= fb
                          : op == ">"  ? fa > fb
                                       : fa >= fb;
                else {
                    // Integers are compared as integers, because large 64-bit values that differ
                    // can become equal as doubles.
                    const std::int64_t ia = a.c[0].i, ib = b.c[0].i;
                    r.b = op == "=="   ? ia == ib
                          : op == "!=" ? ia != ib
                          : op == "<"  ? ia < ib
                          : op == "<=" ? ia <= ib
                          : op == ">"  ? ia > ib
                                       : ia >= ib;
                }
            } else if (as_float) {
                if (!arithmetic) fail_at(at, "`" + op + "` can't take abstract-float");
                out.t = scalar_type(K::AFloat);
                r.f = op == "+"   ? fa + fb
                      : op == "-" ? fa - fb
                      : op == "*" ? fa * fb
                      : op == "/" ? fa / fb
                                  : std::fmod(fa, fb);
                // A division or remainder by zero ends here as well, since it yields an infinity
                // or a NaN.
                if (!std::isfinite(r.f)) fail_at(at, "the constant expression overflows");
            } else {
                out.t = scalar_type(K::AInt);
                // fold_int() gives a bare false, so the divisor is looked at again to choose the
                // message.
                if (!fold_int(op, a.c[0].i, b.c[0].i, r.i))
                    fail_at(at, (op == "/" || op == "%") && b.c[0].i == 0
                                    ? "division by zero"
                                    : "the constant expression overflows");
            }
            out.c = {r};
            out.code = scalar_code(out.t.k, r);
            return out;
        }
    }
    const K ka = component_kind(a.t);
    const K kb = component_kind(b.t);
    // Compares component kinds, not shapes, so a vector with a scalar of its kind gets through.
    // What shapes may be combined is decided in each branch below.
    if (ka != kb)
        fail_at(at, "`" + op + "` needs operands of one type, found " + wgsl_name(a.t) + " and " +
                        wgsl_name(b.t));
    if (compare) {
        if (a.t != b.t || a.t.k == K::Mat)
            fail_at(at, "`" + op + "` compares two values of one type, found " + wgsl_name(a.t) +
                            " and " + wgsl_name(b.t));
        if (ka == K::Bool && op != "==" && op != "!=")
            fail_at(at, "`" + op + "` can't compare bools");
        if (a.t.k == K::Vec) {
            out.t = vec_type(K::Bool, a.t.n);
            // GLSL's == on vectors gives a single bool and its < doesn't take vectors, whereas
            // WGSL compares component by component. The named functions return a bool vector.
            const char* fn = op == "=="   ? "equal"
                             : op == "!=" ? "notEqual"
                             : op == "<"  ? "lessThan"
                             : op == "<=" ? "lessThanEqual"
                             : op == ">"  ? "greaterThan"
                                          : "greaterThanEqual";
            out.code = std::string(fn) + "(" + a.code + ", " + b.code + ")";
        } else {
            out.t = scalar_type(K::Bool);
            out.code = "(" + a.code + " " + op + " " + b.code + ")";
        }
        return out;
    }
    if (op == "&" || op == "|" || op == "^") {
        if (a.t != b.t)
            fail_at(at, "`" + op + "` needs operands of one type, found " + wgsl_name(a.t) +
                            " and " + wgsl_name(b.t));
        out.t = a.t;
        if (ka == K::Bool) {
            if (op == "^") fail_at(at, "`^` can't take bools");
            // Both sides are evaluated, unlike && and ||.
            const std::string it = a.t.k == K::Vec ? "ivec" + std::to_string(a.t.n) : "int";
            out.code = glsl_name(a.t) + "(" + it + "(" + a.code + ") " + op + " " + it + "(" +
                       b.code + "))";
            return out;
        }
        if (!is_integer_kind(ka))
            fail_at(at, "`" + op + "` needs integers, found " + wgsl_name(a.t));
        out.code = "(" + a.code + " " + op + " " + b.code + ")";
        return out;
    }
    if (!arithmetic) fail_at(at, "unsupported operator `" + op + "`");
    if (!is_numeric_kind(ka)) fail_at(at, "`" + op + "` needs numbers, found " + wgsl_name(a.t));
    // Two integer constants: evaluated here, where WGSL makes an overflow or
    // a division by zero an error rather than a value.
    if ((ka == K::I32 || ka == K::U32) && is_scalar(a.t.k) && is_scalar(b.t.k) && !a.c.empty() &&
        !b.c.empty()) {
        if ((op == "/" || op == "%") && b.c[0].i == 0) fail_at(at, "division by zero");
        std::int64_t r = 0;
        // The result is computed in 64 bits and then tested against the operand type: 2147483647i
        // + 1i gives 2147483648, which isn't an i32. Dividing the smallest i32 by -1 is caught in
        // the same way, and a u32 product too big for 64 signed bits already makes fold_int()
        // fail.
        if (!fold_int(op, a.c[0].i, b.c[0].i, r) || (ka == K::I32 ? !fits_i32(r) : !fits_u32(r)))
            fail_at(at, "the constant expression overflows " + wgsl_name(a.t));
        out.t = a.t;
        out.c = {Scalar{false, r, 0}};
        out.code = scalar_code(ka, out.c[0]);
        return out;
    }
    // Matrices.
    if (a.t.k == K::Mat || b.t.k == K::Mat) {
        if (op == "+" || op == "-") {
            if (a.t != b.t) fail_at(at, "`" + op + "` needs two matrices of one type");
            out.t = a.t;
        } else if (op == "*") {
            if (a.t.k == K::Mat && b.t.k == K::Mat) {
                if (a.t.n != b.t.rows)
                    fail_at(at, "can't multiply " + wgsl_name(a.t) + " by " + wgsl_name(b.t));
                // mat_type() takes columns, then rows. A mat3x2 times a mat2x3 needs 3 columns on
                // the left to meet 3 rows on the right, and gives the right side's 2 columns with
                // the left side's 2 rows: a mat2x2.
                out.t = mat_type(b.t.n, a.t.rows);
            } else if (a.t.k == K::Mat && b.t.k == K::Vec) {
                if (a.t.n != b.t.n)
                    fail_at(at, "can't multiply " + wgsl_name(a.t) + " by " + wgsl_name(b.t));
                // Matrix times vector needs one component per column and yields one per row.
                // Vector times matrix, below, is the reverse.
                out.t = vec_type(K::F32, a.t.rows);
            } else if (a.t.k == K::Vec && b.t.k == K::Mat) {
                if (a.t.n != b.t.rows)
                    fail_at(at, "can't multiply " + wgsl_name(a.t) + " by " + wgsl_name(b.t));
                out.t = vec_type(K::F32, b.t.n);
            } else {
                // What is left is a matrix and a scalar, in either order, and the result has the
                // matrix's type.
                out.t = a.t.k == K::Mat ? a.t : b.t;
            }
        } else {
            fail_at(at, "`" + op + "` can't take matrices");
        }
        out.code = "(" + a.code + " " + op + " " + b.code + ")";
        return out;
    }
    if (a.t.k == K::Vec && b.t.k == K::Vec && a.t.n != b.t.n)
        fail_at(at, "`" + op + "` needs vectors of one size, found " + wgsl_name(a.t) + " and " +
                        wgsl_name(b.t));
    // A scalar beside a vector is applied to each component in GLSL too, so the plain operators
    // need no splat. The helpers do.
    out.t = a.t.k == K::Vec ? a.t : b.t;
    if ((op == "/" || op == "%") && (ka != K::F32 || op == "%")) {
        // WGSL's integer division and remainder are defined for zero and
        // overflow, and its float remainder truncates: helpers spell them out.
        if (a.t.k != out.t.k) a = splat(a, out.t);
        if (b.t.k != out.t.k) b = splat(b, out.t);
        const std::string name = ka == K::F32 ? "zfmod" : op == "/" ? "zdiv" : "zmod";
        // Registers the helper the call below needs; without that the emitted name would have no
        // definition. Integer keys carry the signedness, as in "idiv" or "umod", while the call
        // uses the one name zdiv or zmod for both.
        need_helper(ka == K::F32
                        ? "fmod"
                        : (ka == K::I32 ? "i" : "u") + std::string(op == "/" ? "div" : "mod"));
        out.code = name + "(" + a.code + ", " + b.code + ")";
        return out;
    }
    out.code = "(" + a.code + " " + op + " " + b.code + ")";
    return out;
}

// Builds a value of target_in from translated arguments. With inferred set, as for vec3(...) or
// array(...), the element type in target_in is a placeholder and is worked out from the arguments.
// No arguments gives the zero value, except for array() without a type.
Val Translator::construct(const Type& target_in, bool inferred, std::vector<Val> args,
                          const Span& at) {
    Type target = target_in;
    Val out;
    auto zero = [&](const Type& t) {
        Val z;
        z.t = t;
        z.code = zero_code(t);
        return z;
    };
    for (const Val& a : args) {
        if (a.t.k == K::Texture || a.t.k == K::Sampler || a.t.k == K::Void)
            fail_at(at, "a constructor can't take " + wgsl_name(a.t));
    }
    if (is_scalar(target.k)) {
        if (args.empty()) return zero(target);
        if (args.size() != 1 || !is_scalar(args[0].t.k))
            fail_at(at, wgsl_name(target) + "(…) converts one scalar");
        Val a = std::move(args[0]);
        const K to = target.k;
        const K from = a.t.k;
        out.t = target;
        // A conversion to the same kind is the argument itself, so its constants survive and no
        // text is wrapped around it.
        if (from == to) return a;
        if (is_abstract_kind(from)) {
            if (to == K::Bool) {
                out.c = {Scalar{from == K::AInt ? a.c[0].i != 0 : a.c[0].f != 0.0}};
                out.code = scalar_code(K::Bool, out.c[0]);
                return out;
            }
            if (from == K::AFloat && to != K::F32) {
                // Truncated and saturated, as at run time.
                const double f = std::trunc(a.c[0].f);
                const double lo = to == K::I32 ? -2147483648.0 : 0.0;
                const double hi = to == K::I32 ? 2147483647.0 : 4294967295.0;
                // The limits are applied while the value is still a double, since casting an
                // out-of-range double to an integer is undefined. i32(3.9) gives 3, i32(3e9) gives
                // 2147483647 and u32(-2.5) gives 0.
                out.c = {
                    Scalar{false, static_cast<std::int64_t>(std::fmin(std::fmax(f, lo), hi)), 0}};
                out.code = scalar_code(to, out.c[0]);
                return out;
            }
            // Abstract int to any number, and abstract float to f32. The range is checked and not
            // wrapped, so u32(-1) is an error.
            return concretize(std::move(a), to, at);
        }
        if (to == K::F32) {
            out.code = "float(" + a.code + ")";
        } else if (to == K::Bool) {
            out.code = "bool(" + a.code + ")";
        } else if (from == K::F32) {
            // GLSL's int() and uint() are undefined for floats outside the target's range, so the
            // conversion goes through a helper.
            need_helper(to == K::I32 ? "f2i" : "f2u");
            out.code = std::string(to == K::I32 ? "zf2i(" : "zf2u(") + a.code + ")";
        } else {
            out.code = std::string(to == K::I32 ? "int(" : "uint(") + a.code + ")";
        }
        return out;
    }
    if (target.k == K::Vec) {
        if (args.empty()) {
            if (!inferred) return zero(target);
            // vec3() is a vector of abstract zeros, so it can still adapt: added to a vec3<f32> it
            // becomes one. The text is written with the i32 vector's name, which is what it turns
            // into without a partner.
            out.t = vec_type(K::AInt, target.n);
            out.c.assign(static_cast<std::size_t>(target.n), Scalar{});
            out.code = const_code(materialize(out, at).t, out.c);
            return out;
        }
        // One vector of the same size is a conversion and not a list of components, so it is
        // handled before the component count.
        if (args.size() == 1 && args[0].t.k == K::Vec && args[0].t.n == target.n) {
            Val a = std::move(args[0]);
            if (inferred || a.t.elem == target.elem) return a;
            if (is_abstract_kind(a.t.elem)) {
                // concretize() can't make bools, or integers out of abstract floats. Such
                // constants get their default kind here and are then converted in GLSL:
                // vec2<i32>(vec2(1.5, 2.5)) becomes a zf2i call on a float vector.
                if (target.elem == K::Bool || (a.t.elem == K::AFloat && target.elem != K::F32))
                    a = materialize(std::move(a), at);
                else
                    return concretize(std::move(a), target.elem, at);
            }
            out.t = target;
            if (a.t.elem == K::F32 && (target.elem == K::I32 || target.elem == K::U32)) {
                need_helper(target.elem == K::I32 ? "f2i" : "f2u");
                out.code = std::string(target.elem == K::I32 ? "zf2i(" : "zf2u(") + a.code + ")";
            } else {
                out.code = glsl_name(target) + "(" + a.code + ")";
            }
            return out;
        }
        // Components: the element kind is the target's, else the first
        // concrete argument's; all-abstract constants stay abstract.
        K elem = inferred ? K::Void : target.elem;
        if (inferred) {
            // The first concrete argument decides and the rest must convert to it: in vec3(1, x,
            // 2) with x an f32, the 1 and the 2 become f32. A second concrete argument of another
            // kind fails in convert_to().
            for (const Val& a : args) {
                if (!is_abstract(a.t)) {
                    elem = component_kind(a.t);
                    break;
                }
            }
            if (elem == K::Void) {
                elem = K::AInt;
                for (const Val& a : args) {
                    // With abstract arguments throughout, one float makes the vector
                    // abstract-float: vec3(1, 2.5, 0) holds 1.0, 2.5 and 0.0.
                    if (component_kind(a.t) == K::AFloat) elem = K::AFloat;
                }
            }
        }
        int total = 0;
        for (Val& a : args) {
            if (!is_scalar_or_vec(a.t))
                fail_at(at, "a vector can't be built from " + wgsl_name(a.t));
            if (!is_abstract_kind(elem)) {
                Type want = a.t;
                if (want.k == K::Vec)
                    want.elem = elem;
                else
                    want = scalar_type(elem);
                a = convert_to(std::move(a), want, at);
            } else if (component_kind(a.t) == K::AInt && elem == K::AFloat) {
                // const_code() reads f for float kinds, so integer components need f filled in
                // along with the change of type.
                for (Scalar& s : a.c) s.f = static_cast<double>(s.i);
                if (a.t.k == K::Vec)
                    a.t.elem = K::AFloat;
                else
                    a.t.k = K::AFloat;
            }
            // Vector arguments count with their full width, so vec4(uv, 0, 1) with a two-component
            // uv adds up to 2 + 1 + 1 = 4.
            total += width(a.t);
        }
        out.t = vec_type(elem, target.n);
        // A lone scalar fills all components. For an abstract one the constant is copied n times,
        // so the result can still be folded.
        if (args.size() == 1 && total == 1) {
            if (is_abstract_kind(elem)) {
                out.c.assign(static_cast<std::size_t>(target.n), args[0].c[0]);
                out.code = const_code(out.t, out.c);
                return out;
            }
            out.code = glsl_name(out.t) + "(" + args[0].code + ")";
            return out;
        }
        if (total != target.n)
            fail_at(at, wgsl_name(vec_type(elem, target.n)) + " needs " + std::to_string(target.n) +
                            " components, found " + std::to_string(total));
        std::vector<std::string> parts;
        for (const Val& a : args) {
            parts.push_back(a.code);
            for (const Scalar& s : a.c) out.c.push_back(s);
        }
        if (is_abstract_kind(elem)) {
            out.code = const_code(out.t, out.c);
            return out;
        }
        // Run-time arguments add nothing to out.c: vec3(x, 1.0, 2.0) would leave two entries for
        // three components. Since a non-empty c is taken as complete, it has to be emptied.
        out.c.clear();
        out.code = glsl_name(out.t) + "(" + join(parts) + ")";
        return out;
    }
    if (target.k == K::Mat) {
        if (args.empty()) return zero(target);
        out.t = target;
        if (args.size() == 1 && args[0].t == target) return std::move(args[0]);
        std::vector<std::string> parts;
        // The number of arguments decides between columns and single numbers. The two can't
        // coincide, as a matrix has at least two rows: a mat3x2 takes 3 columns or 6 numbers.
        const bool columns = args.size() == static_cast<std::size_t>(target.n);
        const bool scalars = args.size() == static_cast<std::size_t>(target.n * target.rows);
        if (!columns && !scalars)
            fail_at(at, wgsl_name(target) + " is built from " + std::to_string(target.n) +
                            " columns or " + std::to_string(target.n * target.rows) + " numbers");
        for (Val& a : args) {
            // Abstract arguments become f32 here, so mat2x2(1, 0, 0, 1) works with integer
            // literals. Columns must be whole vectors of the right height.
            a = convert_to(std::move(a),
                           scalars ? scalar_type(K::F32) : vec_type(K::F32, target.rows), at);
            parts.push_back(a.code);
        }
        out.code = glsl_name(target) + "(" + join(parts) + ")";
        return out;
    }
    if (target.k == K::Array) {
        if (inferred) {
            if (args.empty()) fail_at(at, "array() needs elements or a type");
            Type elem;
            // The first concrete argument sets the element type, so array(1, x) with x a u32 is an
            // array of two u32. If all are abstract, the first argument's default type is used.
            for (const Val& a : args) {
                if (!is_abstract(a.t)) {
                    elem = a.t;
                    break;
                }
            }
            if (elem.k == K::Void) elem = materialize(args[0], at).t;
            target = array_type(elem, static_cast<int>(args.size()));
        }
        if (args.empty()) return zero(target);
        if (args.size() != static_cast<std::size_t>(target.count))
            fail_at(at, wgsl_name(target) + " needs " + std::to_string(target.count) +
                            " elements, found " + std::to_string(args.size()));
        std::vector<std::string> parts;
        for (Val& a : args) parts.push_back(convert_to(std::move(a), *target.inner, at).code);
        out.t = target;
        out.code = glsl_name(target) + "(" + join(parts) + ")";
        return out;
    }
    if (target.k == K::Struct) {
        if (args.empty()) return zero(target);
        // Values are matched to members by position, each converted to its member's type. The
        // struct's GLSL constructor takes them in declaration order.
        const StructInfo& s = structs_[static_cast<std::size_t>(target.sid)];
        if (args.size() != s.members.size())
            fail_at(at, "`" + s.name + "` needs " + std::to_string(s.members.size()) +
                            " values, found " + std::to_string(args.size()));
        std::vector<std::string> parts;
        for (std::size_t i = 0; i < args.size(); ++i)
            parts.push_back(convert_to(std::move(args[i]), s.members[i].second, at).code);
        out.t = target;
        out.code = s.glsl + "(" + join(parts) + ")";
        return out;
    }
    fail_at(at, wgsl_name(target) + " can't be constructed");
}

// Resolves what a call means, and the order of the tests decides which meaning wins: bitcast,
// explicit template types, the module's own declarations, constructors with inferred types, and
// then builtins and predeclared type names.
Val Translator::call(const Expr& e) {
    std::vector<Val> args;
    const std::string& name = e.text;
    if (e.callee_type && name == "bitcast") {
        const Type to = resolve_type(e.callee_type->args.at(0));
        if (e.kids.size() != 1) fail_at(e.span, "bitcast takes one value");
        // Reinterpreting bits needs a concrete type, so a literal gets its default first:
        // bitcast<u32>(1) starts from an i32.
        Val a = materialize(expr(*e.kids[0]), e.span);
        const K fk = component_kind(a.t), tk = component_kind(to);
        // Source and target need the same number of components and the same shape, and bools are
        // refused because WGSL gives them no bit pattern.
        if (!is_scalar_or_vec(to) || width(a.t) != width(to) ||
            (a.t.k == K::Vec) != (to.k == K::Vec) || fk == K::Bool || tk == K::Bool ||
            fk == K::Void || tk == K::Void)
            fail_at(e.span, "can't bitcast " + wgsl_name(a.t) + " to " + wgsl_name(to));
        Val out;
        out.t = to;
        if (fk == tk) return a;
        if (fk == K::F32)
            out.code =
                std::string(tk == K::I32 ? "floatBitsToInt(" : "floatBitsToUint(") + a.code + ")";
        else if (tk == K::F32)
            out.code =
                std::string(fk == K::I32 ? "intBitsToFloat(" : "uintBitsToFloat(") + a.code + ")";
        else
            out.code = glsl_name(to) + "(" + a.code + ")";
        return out;
    }
    for (const auto& k : e.kids) args.push_back(expr(*k));
    if (e.callee_type)
        return construct(resolve_type(*e.callee_type), false, std::move(args), e.span);
    // User declarations shadow the predeclared names.
    if (const auto it = decl_index_.find(name); it != decl_index_.end()) {
        const Decl& d = module_.decls[it->second];
        // This has to come before the lookups below: fns_.at() throws if the function has no entry
        // yet.
        resolve_decl(it->second);
        if (d.kind == DeclKind::Struct || d.kind == DeclKind::Alias) {
            TypeExpr t;
            t.name = name;
            t.span = e.span;
            return construct(resolve_type(t), false, std::move(args), e.span);
        }
        if (d.kind != DeclKind::Fn) fail_at(e.span, "`" + name + "` isn't a function");
        const FnInfo& fn = fns_.at(name);
        // fn_ is the function being translated and is null outside one. The test also protects the
        // two records made on fn_ below.
        if (!fn_) fail_at(e.span, "a constant can't call `" + name + "`");
        if (fn.vertex || fn.fragment) fail_at(e.span, "an entry point can't be called");
        if (args.size() != fn.params.size())
            fail_at(e.span, "`" + name + "` takes " + std::to_string(fn.params.size()) +
                                " arguments, found " + std::to_string(args.size()));
        std::vector<std::string> parts;
        for (std::size_t i = 0; i < args.size(); ++i)
            parts.push_back(convert_to(std::move(args[i]), fn.params[i], e.kids[i]->span).code);
        // Notes the call and its position on the calling function, so that the call graph can be
        // followed later. A call emitted without this would be missing from it.
        fn_->calls.insert(name);
        fn_->call_spans.emplace(name, e.span);
        Val out;
        out.t = fn.ret;
        out.code = fn.glsl + "(" + join(parts) + ")";
        return out;
    }
    // Predeclared types as constructors.
    static const std::set<std::string> kInferred = {
        "vec2",   "vec3",   "vec4",   "array",  "mat2x2", "mat2x3", "mat2x4",
        "mat3x2", "mat3x3", "mat3x4", "mat4x2", "mat4x3", "mat4x4"};
    if (kInferred.count(name)) {
        Type t;
        if (name == "array") {
            t = scalar_type(K::Array);
        } else if (name[0] == 'v') {
            // The digits are read out of the name, whose form kInferred guarantees: vec3 gives 3,
            // mat4x3 gives 4 columns and 3 rows.
            t = vec_type(K::Void, name[3] - '0');
        } else {
            t = mat_type(name[3] - '0', name[5] - '0');
        }
        // Matrices aren't inferred because their elements are f32 here, so mat_type() is already
        // complete. Vectors and arrays have just a placeholder at this point.
        return construct(t, t.k != K::Mat, std::move(args), e.span);
    }
    if (!is_builtin(name)) {
        if (is_unsupported_builtin(name))
            fail_at(e.span, "`" + name + "` isn't supported in these shaders");
        if (!is_predeclared_type(name)) fail_at(e.span, "unknown function `" + name + "`");
        // A predeclared type name used as a function is resolved like any written type and then
        // constructed, with its element type given and not inferred.
        TypeExpr t;
        t.name = name;
        t.span = e.span;
        return construct(resolve_type(t), false, std::move(args), e.span);
    }
    return builtin(name, std::move(args), e);
}

}  // namespace zyv::viz::wgsl
