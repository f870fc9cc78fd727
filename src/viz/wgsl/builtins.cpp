// The builtin functions of the subset, and the GLSL helpers that give
// WGSL's results where GLSL's operators differ or leave them undefined.
#include <algorithm>
#include <climits>
#include <cmath>
#include <map>

#include "viz/wgsl/diagnostic.h"
#include "viz/wgsl/translator.h"

namespace zyv::viz::wgsl {

namespace {

// Float functions of one value, componentwise: WGSL name to GLSL name.
const std::map<std::string, std::string>& float_unary() {
    // A name listed here is known to is_builtin and takes the one-argument path of builtin(),
    // which writes the mapped name as the call. The empty entry for saturate is never written out:
    // builtin() spells that one as a clamp to 0 … 1.
    static const std::map<std::string, std::string> kMap = {{"acos", "acos"},
                                                            {"acosh", "acosh"},
                                                            {"asin", "asin"},
                                                            {"asinh", "asinh"},
                                                            {"atan", "atan"},
                                                            {"atanh", "atanh"},
                                                            {"ceil", "ceil"},
                                                            {"cos", "cos"},
                                                            {"cosh", "cosh"},
                                                            {"degrees", "degrees"},
                                                            {"exp", "exp"},
                                                            {"exp2", "exp2"},
                                                            {"floor", "floor"},
                                                            {"fract", "fract"},
                                                            {"inverseSqrt", "inversesqrt"},
                                                            {"log", "log"},
                                                            {"log2", "log2"},
                                                            {"radians", "radians"},
                                                            // WGSL rounds halves to even.
                                                            {"round", "roundEven"},
                                                            {"sin", "sin"},
                                                            {"sinh", "sinh"},
                                                            {"sqrt", "sqrt"},
                                                            {"tan", "tan"},
                                                            {"tanh", "tanh"},
                                                            {"trunc", "trunc"},
                                                            {"dpdx", "dFdx"},
                                                            {"dpdy", "dFdy"},
                                                            {"fwidth", "fwidth"},
                                                            {"saturate", ""},
                                                            {"normalize", "normalize"},
                                                            {"length", "length"}};
    return kMap;
}

const std::set<std::string>& other_builtins() {
    // Each name here needs a branch of its own in builtin(); one without it passes is_builtin and
    // then ends in the "isn't supported" error.
    static const std::set<std::string> kSet = {"abs",
                                               "sign",
                                               "atan2",
                                               "pow",
                                               "step",
                                               "distance",
                                               "dot",
                                               "cross",
                                               "reflect",
                                               "min",
                                               "max",
                                               "clamp",
                                               "mix",
                                               "smoothstep",
                                               "fma",
                                               "faceForward",
                                               "refract",
                                               "select",
                                               "all",
                                               "any",
                                               "determinant",
                                               "transpose",
                                               "textureSample",
                                               "textureSampleLevel",
                                               "textureDimensions",
                                               "textureLoad"};
    return kSet;
}

std::string args_code(const std::vector<Val>& args) {
    std::string out;
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (i) out += ", ";
        out += args[i].code;
    }
    return out;
}

// Per-component forms of a scalar helper for vec2…vec4.
std::string vector_forms(const std::string& ret, const std::string& name, const std::string& arg,
                         int arity) {
    // For ret and arg "ivec", name "zdiv" and arity 2 the first line reads ivec2 zdiv(ivec2 a,
    // ivec2 b) { return ivec2(zdiv(a.x, b.x), zdiv(a.y, b.y)); }. The overloads call the scalar
    // form, so that one has to be written out before them, as GLSL wants a function declared
    // before its use.
    std::string out;
    for (int n = 2; n <= 4; ++n) {
        const std::string r = ret + std::to_string(n), a = arg + std::to_string(n);
        out += r + " " + name + "(" + a + " a";
        if (arity == 2) out += ", " + a + " b";
        out += ") { return " + r + "(";
        for (int i = 0; i < n; ++i) {
            const char c = "xyzw"[i];
            out += std::string(i ? ", " : "") + name + "(a." + c +
                   (arity == 2 ? std::string(", b.") + c : "") + ")";
        }
        out += "); }\n";
    }
    return out;
}

}  // namespace

bool Translator::is_builtin(const std::string& name) const {
    return float_unary().count(name) || other_builtins().count(name);
}

void Translator::need_helper(const std::string& key) {
    // The set admits each key once and the list keeps the order of first use, so a helper is
    // defined once and the same module gives the same text every time.
    if (helpers_.insert(key).second) helper_order_.push_back(key);
}

std::string Translator::select_helper(const Type& t, const Type& cond) {
    // The key carries both types, for example sel:vec3:bool, so every pairing in use gets its own
    // definition. All of them share the name zsel, and GLSL picks the overload by its argument
    // types.
    const std::string key = "sel:" + glsl_name(t) + ":" + glsl_name(cond);
    need_helper(key);
    return "zsel";
}

std::string Translator::helper_code() const {
    // Writes out only the helpers asked for so far, so it has to run after the code that needs
    // them was translated. A key without a branch below would add nothing, and the calls to it
    // would have no definition.
    std::string out;
    bool magnitude = false;
    for (const std::string& key : helper_order_) {
        if (key == "idiv" || key == "imod") {
            // |a| without abs(), which is undefined for the most negative int.
            if (!magnitude) out += "uint zmag(int a) { return a < 0 ? 0u - uint(a) : uint(a); }\n";
            // Division and remainder both build on zmag; the flag keeps a module that uses both
            // from defining it twice.
            magnitude = true;
        }
        if (key == "idiv") {
            // Divides the magnitudes and puts the sign back, which rounds towards zero: -7 / 2
            // gives 3, then -3. A zero divisor returns a, and so does the most negative int over
            // -1, whose true quotient doesn't fit an int.
            out +=
                "int zdiv(int a, int b) {\n"
                "    if (b == 0 || (a == (-2147483647 - 1) && b == -1)) return a;\n"
                "    uint q = zmag(a) / zmag(b);\n"
                "    return (a < 0) != (b < 0) ? -int(q) : int(q);\n}\n";
            out += vector_forms("ivec", "zdiv", "ivec", 2);
        } else if (key == "imod") {
            // The remainder takes the sign of a, whatever the sign of b: -7 and 3 give -1, 7 and
            // -3 give 1. The most negative int with -1 needs no case of its own, as its magnitude
            // modulo 1 is 0.
            out +=
                "int zmod(int a, int b) {\n"
                "    if (b == 0) return 0;\n"
                "    uint r = zmag(a) % zmag(b);\n"
                "    return a < 0 ? -int(r) : int(r);\n}\n";
            out += vector_forms("ivec", "zmod", "ivec", 2);
        } else if (key == "udiv") {
            // Shares the name zdiv with the signed form, so the translator can write the same call
            // for both and the argument types decide. Division by zero returns a here too.
            out += "uint zdiv(uint a, uint b) { return b == 0u ? a : a / b; }\n";
            out += vector_forms("uvec", "zdiv", "uvec", 2);
        } else if (key == "umod") {
            out += "uint zmod(uint a, uint b) { return b == 0u ? 0u : a % b; }\n";
            out += vector_forms("uvec", "zmod", "uvec", 2);
        } else if (key == "fmod") {
            // Truncates where GLSL's mod() takes the floor, so the result follows the sign of a:
            // -5.5 and 2 give -1.5, while mod() would give 0.5.
            out += "float zfmod(float a, float b) { return a - b * trunc(a / b); }\n";
            // The operators and trunc() work componentwise on vectors, so these forms repeat the
            // formula instead of calling the scalar one per component.
            for (int n = 2; n <= 4; ++n) {
                const std::string v = "vec" + std::to_string(n);
                out += v + " zfmod(" + v + " a, " + v + " b) { return a - b * trunc(a / b); }\n";
            }
        } else if (key == "f2i") {
            // Saturating, NaN to 0, as WGSL converts.
            out +=
                "int zf2i(float f) {\n"
                "    if (isnan(f)) return 0;\n"
                "    if (f >= 2147483647.0) return 2147483647;\n"
                "    if (f <= -2147483648.0) return (-2147483647 - 1);\n"
                "    return int(f);\n}\n";
            // The range tests come before int(), which is undefined for values that don't fit. As
            // a 32-bit float the upper limit rounds to 2147483648, so the largest value that
            // reaches int() is 2147483520. NaN has its own test because it fails both comparisons
            // and would fall through.
            out += vector_forms("ivec", "zf2i", "vec", 1);
        } else if (key == "f2u") {
            // Everything up to 0 becomes 0, as uint() of a negative float is undefined. The upper
            // limit rounds to 4294967296 as a 32-bit float, so the largest value passed on is
            // 4294967040.
            out +=
                "uint zf2u(float f) {\n"
                "    if (isnan(f) || f <= 0.0) return 0u;\n"
                "    if (f >= 4294967295.0) return 4294967295u;\n"
                "    return uint(f);\n}\n";
            out += vector_forms("uvec", "zf2u", "vec", 1);
        } else if (key == "load") {
            // Coordinates outside the level read the nearest edge texel, since texelFetch is
            // undefined there: (-3, 5) in a 4 × 4 level reads (0, 3).
            out +=
                "vec4 zload(sampler2D t, ivec2 c, int l) {\n"
                "    return texelFetch(t, clamp(c, ivec2(0), textureSize(t, l) - 1), l);\n}\n";
        } else if (key.rfind("sel:", 0) == 0) {
            // select(f, t, c): every argument evaluated, as in WGSL.
            const auto second = key.find(':', 4);
            // The search starts at 4, past the colon of the prefix, and finds the one between the
            // types: sel:vec3:bvec3 splits into vec3 and bvec3. This relies on GLSL type names
            // holding no colon.
            const std::string t = key.substr(4, second - 4), c = key.substr(second + 1);
            out += t + " zsel(" + t + " f, " + t + " t, " + c + " c) { ";
            if (c == "bool") {
                out += "return c ? t : f; }\n";
            } else {
                // The last character of bvec2 … bvec4 is the component count. Each component is
                // then chosen by its own bool, which a single ?: can't do because its condition
                // must be a scalar.
                const int n = c.back() - '0';
                out += "return " + t + "(";
                for (int i = 0; i < n; ++i) {
                    const char ch = "xyzw"[i];
                    out += std::string(i ? ", " : "") + "c." + ch + " ? t." + ch + " : f." + ch;
                }
                out += "); }\n";
            }
        }
    }
    return out;
}

Val Translator::builtin(const std::string& name, std::vector<Val> args, const Expr& e) {
    // Every branch keeps one order: count the arguments, give abstract ones a type, check the
    // types, then build the result's type and code. The count has to come first because the later
    // steps index args directly, and this relies on fail_at not returning.
    const Span& at = e.span;
    auto arity = [&](std::size_t n) {
        if (args.size() != n)
            fail_at(at, "`" + name + "` takes " + std::to_string(n) + " arguments, found " +
                            std::to_string(args.size()));
    };
    // Abstract arguments follow the first concrete one; all-abstract ones
    // become f32 for float functions, else their default type.
    auto unify = [&](bool float_only) {
        // Void stands for "no concrete argument found". In max(1, x) with a u32 x the 1 becomes
        // u32. Only abstract arguments change, so two concrete ones of different types pass
        // through here and are left for need_same to report.
        K kind = K::Void;
        for (const Val& a : args) {
            if (!is_abstract(a.t) && is_scalar_or_vec(a.t)) {
                kind = component_kind(a.t);
                break;
            }
        }
        if (kind == K::Void) {
            // With nothing concrete to follow, a single abstract float is enough to make all of
            // them f32; otherwise integers become i32, or f32 where the function takes only
            // floats, as in sqrt(2).
            kind = float_only ? K::F32 : K::I32;
            for (const Val& a : args) {
                if (component_kind(a.t) == K::AFloat) kind = K::F32;
            }
        }
        for (Val& a : args) {
            if (is_abstract(a.t)) a = concretize(std::move(a), kind, at);
        }
    };
    auto need_float = [&](const Val& a) {
        // The second test is needed beside the first to turn away types that are neither scalar
        // nor vector, such as matrices.
        if (component_kind(a.t) != K::F32 || !is_scalar_or_vec(a.t))
            fail_at(at, "`" + name + "` needs f32 or a vector of f32, found " + wgsl_name(a.t));
    };
    auto need_same = [&]() {
        // Compares whole types, so a vector and a scalar of the same kind differ. It belongs after
        // unify, otherwise an abstract literal would count as a mismatch.
        for (const Val& a : args) {
            if (a.t != args[0].t)
                fail_at(at, "`" + name + "` needs arguments of one type, found " +
                                wgsl_name(args[0].t) + " and " + wgsl_name(a.t));
        }
    };
    auto texture_slot = [&](const Val& a) {
        if (a.t.k != K::Texture) fail_at(at, "`" + name + "` takes a texture first");
    };
    Val out;
    if (const auto it = float_unary().find(name); it != float_unary().end()) {
        arity(1);
        unify(true);
        need_float(args[0]);
        out.t = args[0].t;
        // length is the one function of this group whose result differs from its argument: a
        // vector gives a single f32. It accepts a scalar as well, unlike normalize.
        if (name == "length") out.t = scalar_type(K::F32);
        if (name == "normalize" && args[0].t.k != K::Vec) fail_at(at, "`normalize` needs a vector");
        out.code = name == "saturate" ? "clamp(" + args[0].code + ", 0.0, 1.0)"
                                      : it->second + "(" + args[0].code + ")";
        return out;
    }
    // abs, sign, min, max and clamp of abstract constants are constant
    // expressions and stay abstract, so `let n: u32 = max(1, 2);` holds.
    const bool folds = name == "abs" || name == "sign" || name == "min" || name == "max" ||
                       name == "clamp";
    // Folding needs the exact argument count (three for clamp, two for min and max, one for abs
    // and sign) and a known single value for each. Any other call, including one with a wrong
    // count, goes on to the branches below, which report the error or write a run-time call.
    if (folds && args.size() == (name == "clamp" ? 3u : name[0] == 'm' ? 2u : 1u) &&
        std::all_of(args.begin(), args.end(), [](const Val& a) {
            return (a.t.k == K::AInt || a.t.k == K::AFloat) && a.c.size() == 1;
        })) {
        // One abstract float turns the whole result into a float, with integers converted on the
        // way: max(1, 2.5) gives 2.5, while max(1, 2) stays the integer 2.
        const bool as_float = std::any_of(args.begin(), args.end(),
                                          [](const Val& a) { return a.t.k == K::AFloat; });
        auto f = [](const Val& a) {
            return a.t.k == K::AInt ? static_cast<double>(a.c[0].i) : a.c[0].f;
        };
        Val v;
        v.t = scalar_type(as_float ? K::AFloat : K::AInt);
        Scalar r;
        if (as_float) {
            const double x = f(args[0]);
            r.f = name == "abs"    ? std::fabs(x)
                  : name == "sign" ? (x > 0 ? 1.0 : x < 0 ? -1.0 : 0.0)
                  : name == "min"  ? std::min(x, f(args[1]))
                  : name == "max"  ? std::max(x, f(args[1]))
                                   : std::min(std::max(x, f(args[1])), f(args[2]));
        } else {
            const std::int64_t x = args[0].c[0].i;
            // The magnitude of the smallest 64-bit integer doesn't fit, and negating it would be
            // undefined in C++, so it is reported before the line that negates.
            if (name == "abs" && x == INT64_MIN) fail_at(at, "the constant expression overflows");
            r.i = name == "abs"    ? (x < 0 ? -x : x)
                  : name == "sign" ? (x > 0 ? 1 : x < 0 ? -1 : 0)
                  : name == "min"  ? std::min(x, args[1].c[0].i)
                  : name == "max"  ? std::max(x, args[1].c[0].i)
                                   : std::min(std::max(x, args[1].c[0].i), args[2].c[0].i);
        }
        // The value is kept beside the literal text so that an enclosing call can fold again, as
        // in max(1, min(2, 3)).
        v.c = {r};
        v.code = scalar_code(v.t.k, r);
        return v;
    }
    if (name == "abs" || name == "sign") {
        arity(1);
        unify(false);
        const K k = component_kind(args[0].t);
        if (!is_scalar_or_vec(args[0].t) || k == K::Bool || (name == "sign" && k == K::U32))
            fail_at(at, "`" + name + "` can't take " + wgsl_name(args[0].t));
        out.t = args[0].t;
        // An unsigned value is its own magnitude and GLSL has no abs() for uint, so the argument
        // passes through as it is. sign() of u32 was already refused above.
        out.code = k == K::U32 ? args[0].code : name + "(" + args[0].code + ")";
        return out;
    }
    if (name == "min" || name == "max" || name == "clamp") {
        arity(name == "clamp" ? 3 : 2);
        unify(false);
        // GLSL would accept max(vec3, float), but WGSL wants both of one type, so the mix is
        // refused here instead of slipping through to the GLSL compiler.
        need_same();
        const K k = component_kind(args[0].t);
        if (!is_scalar_or_vec(args[0].t) || k == K::Bool)
            fail_at(at, "`" + name + "` needs numbers");
        out.t = args[0].t;
        // WGSL's clamp is min(max()), defined when low > high.
        out.code = name == "clamp" ? "min(max(" + args[0].code + ", " + args[1].code + "), " +
                                         args[2].code + ")"
                                   : name + "(" + args_code(args) + ")";
        return out;
    }
    if (name == "atan2" || name == "pow" || name == "step" || name == "distance" || name == "dot" ||
        name == "cross" || name == "reflect") {
        arity(2);
        unify(true);
        need_same();
        need_float(args[0]);
        // The result has the type of the arguments except for distance and dot, which reduce to
        // one f32. Since need_float ran first, dot of integer vectors is refused.
        out.t = args[0].t;
        if (name == "distance" || name == "dot") out.t = scalar_type(K::F32);
        if ((name == "dot" || name == "reflect") && args[0].t.k != K::Vec)
            fail_at(at, "`" + name + "` needs vectors");
        if (name == "cross" && !(args[0].t.k == K::Vec && args[0].t.n == 3))
            fail_at(at, "`cross` needs vec3<f32>");
        // GLSL spells atan2 as the two-argument form of atan, with y before x in both languages,
        // so the arguments keep their order.
        out.code = (name == "atan2" ? std::string("atan") : name) + "(" + args_code(args) + ")";
        return out;
    }
    if (name == "mix" || name == "smoothstep" || name == "fma" || name == "faceForward" ||
        name == "refract") {
        arity(3);
        unify(true);
        // Checking the first argument is enough: the comparisons below tie the others to its type
        // or to a plain f32.
        need_float(args[0]);
        // mix may blend two vectors by one f32, and the third argument of refract is always a
        // scalar. An abstract literal such as the 0.5 in mix(a, b, 0.5) has become f32 in unify by
        // now, so it matches too.
        const bool scalar_last =
            (name == "mix" && args[2].t == scalar_type(K::F32)) || name == "refract";
        if (scalar_last) {
            if (args[0].t != args[1].t || args[2].t != scalar_type(K::F32))
                fail_at(at, "`" + name + "` needs two values of one type and an f32");
        } else {
            need_same();
        }
        if ((name == "faceForward" || name == "refract") && args[0].t.k != K::Vec)
            fail_at(at, "`" + name + "` needs vectors");
        out.t = args[0].t;
        out.code = (name == "faceForward" ? std::string("faceforward") : name) + "(" +
                   args_code(args) + ")";
        return out;
    }
    if (name == "select") {
        arity(3);
        // The condition is taken out before unify runs. Left in, its bool would be the first
        // concrete type found in select(1, 2, c), and the two literals would be made to follow it.
        Val c = args[2];
        args.pop_back();
        unify(false);
        need_same();
        if (!is_scalar_or_vec(args[0].t))
            fail_at(at, "`select` chooses between scalars or vectors");
        // A single bool picks one whole value, even between vectors. A bool vector picks per
        // component and so needs as many components as the values have.
        const bool scalar_cond = c.t == scalar_type(K::Bool);
        const bool vector_cond =
            c.t.k == K::Vec && c.t.elem == K::Bool && args[0].t.k == K::Vec && c.t.n == args[0].t.n;
        if (!scalar_cond && !vector_cond)
            fail_at(at, "`select` needs a bool condition matching its values");
        out.t = args[0].t;
        // The order stays false value, true value, condition, which zsel expects: select(a, b,
        // true) gives b.
        out.code = select_helper(args[0].t, c.t) + "(" + args[0].code + ", " + args[1].code + ", " +
                   c.code + ")";
        return out;
    }
    if (name == "all" || name == "any") {
        arity(1);
        if (component_kind(args[0].t) != K::Bool || !is_scalar_or_vec(args[0].t))
            fail_at(at, "`" + name + "` needs bools");
        out.t = scalar_type(K::Bool);
        // GLSL's all() and any() take only bool vectors. A single bool is its own answer, so it
        // passes through without a call.
        out.code = args[0].t.k == K::Bool ? args[0].code : name + "(" + args[0].code + ")";
        return out;
    }
    if (name == "determinant" || name == "transpose") {
        arity(1);
        const Type& m = args[0].t;
        if (m.k != K::Mat || (name == "determinant" && m.n != m.rows))
            fail_at(at, "`" + name + "` needs a matrix");
        // A transposed matrix swaps its column and row counts, so the two sizes trade places in
        // the result type. A determinant exists only for a square matrix, which is checked above.
        out.t = name == "determinant" ? scalar_type(K::F32) : mat_type(m.rows, m.n);
        out.code = name + "(" + args[0].code + ")";
        return out;
    }
    if (name == "textureSample" || name == "textureSampleLevel") {
        arity(name == "textureSample" ? 3 : 4);
        texture_slot(args[0]);
        if (args[1].t.k != K::Sampler) fail_at(at, "`" + name + "` takes the sampler second");
        // The coordinates go through convert_to with the span of their own argument, so a mismatch
        // is reported there and not at the whole call. This needs e.kids to run parallel to args.
        const Val uv = convert_to(args[2], vec_type(K::F32, 2), e.kids[2]->span);
        out.t = vec_type(K::F32, 4);
        if (name == "textureSample") {
            // The sampler is checked but not written out: GLSL's sampler2D already joins texture
            // and sampler, so only the texture's name appears in the call.
            out.code = "texture(" + args[0].code + ", " + uv.code + ")";
        } else {
            const Val level = convert_to(args[3], scalar_type(K::F32), e.kids[3]->span);
            out.code = "textureLod(" + args[0].code + ", " + uv.code + ", " + level.code + ")";
        }
        return out;
    }
    if (name == "textureDimensions") {
        // Both one and two arguments are valid, so arity(1) is called only for other counts, where
        // it always fails and reports the error.
        if (args.empty() || args.size() > 2) arity(1);
        texture_slot(args[0]);
        std::string level = "0";
        if (args.size() == 2) {
            Val l = materialize(args[1], at);
            if (l.t.k != K::I32 && l.t.k != K::U32) fail_at(at, "a mip level is i32 or u32");
            level = "int(" + l.code + ")";
        }
        out.t = vec_type(K::U32, 2);
        // textureSize returns signed sizes while WGSL's result is vec2<u32>, hence the cast.
        // Without it, arithmetic with other u32 values would mix signed and unsigned in the GLSL.
        out.code = "uvec2(textureSize(" + args[0].code + ", " + level + "))";
        return out;
    }
    if (name == "textureLoad") {
        arity(3);
        texture_slot(args[0]);
        // Literal coordinates and levels are still abstract here; materialize gives them a
        // concrete type so that the checks below can test for i32 or u32.
        Val c = materialize(args[1], at);
        Val l = materialize(args[2], at);
        if (!(c.t.k == K::Vec && c.t.n == 2 && (c.t.elem == K::I32 || c.t.elem == K::U32)))
            fail_at(at, "`textureLoad` takes vec2<i32> or vec2<u32> coordinates");
        if (l.t.k != K::I32 && l.t.k != K::U32) fail_at(at, "a mip level is i32 or u32");
        need_helper("load");
        out.t = vec_type(K::F32, 4);
        // zload takes signed values only, so the casts let one helper serve both i32 and u32
        // arguments.
        out.code = "zload(" + args[0].code + ", ivec2(" + c.code + "), int(" + l.code + "))";
        return out;
    }
    // Reached by any name that no branch above handles. The function has no return after it, so
    // fail_at must not come back.
    fail_at(at, "`" + name + "` isn't supported");
}

}  // namespace zyv::viz::wgsl
