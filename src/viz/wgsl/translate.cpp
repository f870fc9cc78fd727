// The module: declarations resolved on first use (so WGSL's any-order
// module scope becomes GLSL's declare-before-use), statements, entry points
// and the fragment shader's frame.
#include "viz/wgsl/translate.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <functional>

#include "viz/wgsl/diagnostic.h"
#include "viz/wgsl/parse.h"
#include "viz/wgsl/translator.h"

namespace zyv::viz::wgsl {

namespace {

// GLSL a module may grow to through copies of continuing blocks.
constexpr std::size_t kMaxGlslBytes = 4 * 1024 * 1024;

// Whether `code` holds the GLSL name `name` as a whole word.
bool mentions(const std::string& code, const std::string& name) {
    // The underscore counts as part of a word, so a renamed local such as `V2_Wi` isn't taken for
    // a mention of `Wi`.
    auto word = [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
               c == '_';
    };
    // A hit inside a longer name doesn't end the search. In `Wind + Wi` the hit at 0 is followed
    // by `n` and fails, and the one at 7 ends with the text and counts.
    for (std::size_t at = code.find(name); at != std::string::npos;
         at = code.find(name, at + 1)) {
        const bool starts = at == 0 || !word(code[at - 1]);
        const std::size_t end = at + name.size();
        if (starts && (end == code.size() || !word(code[end]))) return true;
    }
    return false;
}

// Longest GLSL name we write; a local's "V<n>_" prefix stays well inside
// the compilers' 1024.
constexpr std::size_t kLongestName = 900;

// The uniform block both stages declare: ShaderParams flattened into the
// members ShaderEffect can fill.
constexpr std::string_view kUniformBlock =
    "layout(std140, binding = 0) uniform buf {\n"
    "    mat4 qt_Matrix;\n"
    "    float qt_Opacity;\n"
    "    float time;\n"
    "    float delta;\n"
    "    vec2 resolution;\n"
    "    vec4 mouse;\n"
    "    vec4 user_meta0;\n"
    "    vec4 user_meta1;\n"
    "    vec4 signals0;\n"
    "    vec4 signals1;\n"
    "    vec4 signals2;\n"
    "    vec4 signals3;\n"
    "};\n";

// Both stages paste the same block text, so their members and offsets can't drift apart. The
// output at location 0 has to keep matching the input at location 0 that `run` writes for the
// fragment stage.
const std::string kVertexShader = std::string("#version 440\n") +
                                  "layout(location = 0) in vec4 qt_Vertex;\n"
                                  "layout(location = 1) in vec2 qt_MultiTexCoord0;\n"
                                  "layout(location = 0) out vec2 qt_TexCoord0;\n" +
                                  std::string(kUniformBlock) +
                                  "void main() {\n"
                                  "    qt_TexCoord0 = qt_MultiTexCoord0;\n"
                                  "    gl_Position = qt_Matrix * qt_Vertex;\n"
                                  "}\n";

// Arrays are capped so a zero value or a constructor stays a sane size.
constexpr int kMaxArrayElements = 4096;

}  // namespace

// Two callers rely on this: `run` refuses declarations that take one of these names, and
// `resolve_type` uses it to tell a real WGSL type that is unsupported here from an unknown name. A
// name listed here is therefore reserved, not necessarily usable.
bool is_predeclared_type(const std::string& n) {
    static const std::set<std::string> kTypes = {
        "bool",   "i32",    "u32",     "f32",        "f16",    "vec2",   "vec3",
        "vec4",   "array",  "sampler", "texture_2d", "mat2x2", "mat2x3", "mat2x4",
        "mat3x2", "mat3x3", "mat3x4",  "mat4x2",     "mat4x3", "mat4x4"};
    if (kTypes.count(n)) return true;
    // Short vector forms, as `vec3f` or `vec2h`.
    if (n.size() == 5 && n.rfind("vec", 0) == 0 && n[3] >= '2' && n[3] <= '4') return true;
    // Short matrix forms, as `mat4x4f`; the plain ones are in the table.
    if (n.size() == 7 && n.rfind("mat", 0) == 0 && n[4] == 'x') return true;
    // The prefix test covers texture kinds beyond `texture_2d`, so those names are reserved too
    // although `resolve_type` accepts just the one.
    return n.rfind("texture_", 0) == 0 || n == "sampler_comparison" || n == "atomic" || n == "ptr";
}

namespace {

std::string indent_of(int n) {
    return std::string(static_cast<std::size_t>(n) * 4, ' ');
}

// Reads an integer that has to be known during translation. `c` holds a value's constant
// components and is empty when the value exists only as GLSL code, so that test has to come before
// `c[0]` is read. `what` opens the message, as "an array size".
std::int64_t const_int(const Val& v, const Span& at, const char* what) {
    if (v.c.empty() || !(v.t.k == K::AInt || v.t.k == K::I32 || v.t.k == K::U32))
        fail_at(at, std::string(what) + " has to be a constant integer");
    return v.c[0].i;
}

struct ParamsField {
    const char* name;
    Type type;
};

// The members the uniform struct must have, by name, type and order. `run` fills that struct with
// a positional constructor, so a change here also needs the matching change in `kUniformBlock` and
// in the constructor written into `main`. The arrays are the flattened `user_meta0..1` and
// `signals0..3` put together again.
std::vector<ParamsField> params_layout() {
    return {{"time", scalar_type(K::F32)},
            {"delta", scalar_type(K::F32)},
            {"resolution", vec_type(K::F32, 2)},
            {"mouse", vec_type(K::F32, 4)},
            {"user_meta", array_type(vec_type(K::F32, 4), 2)},
            {"signals", array_type(vec_type(K::F32, 4), 4)}};
}

bool has_attr(const std::vector<Attribute>& attrs, const char* name) {
    return std::any_of(attrs.begin(), attrs.end(),
                       [&](const Attribute& a) { return a.name == name; });
}

// Whether control can leave the list other than by returning.
bool breaks_out(const StmtList& list);
// Looks through blocks and both branches of an `if`, since a `break` there still belongs to the
// loop being asked about. `returns` uses it to decide whether code after a loop can be reached.
bool breaks_out(const Stmt& s) {
    switch (s.kind) {
        case StmtKind::Break:
        case StmtKind::BreakIf: return true;
        case StmtKind::Block: return breaks_out(s.body);
        case StmtKind::If: return breaks_out(s.body) || breaks_out(s.other);
        default: return false;  // loops and switches own the breaks inside them
    }
}
bool breaks_out(const StmtList& list) {
    return std::any_of(list.begin(), list.end(), [](const auto& s) { return breaks_out(*s); });
}

bool returns(const StmtList& list);
// Judges by structure alone and never evaluates a condition. An `if` without an `else` has an
// empty `other` list, for which the list overload gives false, so it doesn't count as returning. A
// `while` falls to the default, since its condition may be false at the start.
bool returns(const Stmt& s) {
    switch (s.kind) {
        case StmtKind::Return: return true;
        case StmtKind::Block: return returns(s.body);
        case StmtKind::If: return returns(s.body) && returns(s.other);
        // A loop that nothing breaks out of can be left only by returning, so no code after it is
        // needed. `break if` sits in `other`, the continuing block, which is why both lists are
        // searched.
        case StmtKind::Loop: return !breaks_out(s.body) && !breaks_out(s.other);
        // A for loop without a condition leaves only as a loop does.
        case StmtKind::For: return !s.value && !breaks_out(s.body);
        case StmtKind::Switch:
            return std::all_of(s.cases.begin(), s.cases.end(),
                               [](const Case& c) { return returns(c.body); });
        default: return false;
    }
}
// One returning statement is enough: what follows it in the list can't be reached.
bool returns(const StmtList& list) {
    return std::any_of(list.begin(), list.end(), [](const auto& s) { return returns(*s); });
}

}  // namespace

// The view points at a string with static storage, so a caller may keep it after static
// initialisation for as long as the program runs.
std::string_view vertex_shader_glsl() {
    return kVertexShader;
}

// Turns a user's name into a GLSL one that can't meet a GLSL keyword or builtin, nor the names
// written by this file, such as `time`, `zb` or `tex0`. The first letter tells the three spellings
// apart (`W` plain, `X` hex, `Y` hash), and the result depends on the name alone, so the places
// that mangle a name separately agree on it.
std::string Translator::mangle(const std::string& name) {
    const bool plain = std::all_of(name.begin(), name.end(),
                                   [](char c) { return static_cast<unsigned char>(c) < 0x80; }) &&
                       name.find("__") == std::string::npos;
    std::string out;
    if (plain) {
        out = "W" + name;
    } else {
        // Non-ASCII or doubled underscores (reserved in GLSL): spelled in hex.
        out = "X";
        // Two hex digits and the terminator. `a__b` comes out as `X615f5f62`.
        char buf[3];
        for (const char c : name) {
            // The cast matters for bytes from 0x80 up: a signed `char` would be widened with its
            // sign and print as more than two digits.
            std::snprintf(buf, sizeof buf, "%02x", static_cast<unsigned char>(c));
            out += buf;
        }
    }
    // GLSL compilers refuse names past 1024 characters: a long one goes by
    // its 64-bit FNV-1a hash instead.
    if (out.size() > kLongestName) {
        // The hash runs over the user's name and not over `out`; the multiplication is meant to
        // wrap at 64 bits. The result is always 17 characters. Hex doubles the length, so a name
        // of 450 bytes in the hex spelling makes 901 characters and already lands here.
        std::uint64_t h = 14695981039346656037ull;
        for (const char c : name) h = (h ^ static_cast<unsigned char>(c)) * 1099511628211ull;
        char buf[20];
        std::snprintf(buf, sizeof buf, "%016llx", static_cast<unsigned long long>(h));
        out = std::string("Y") + buf;
    }
    return out;
}

// The type as the user would write it, for messages. A struct shows its WGSL name here and its
// mangled one in `glsl_name`.
std::string Translator::wgsl_name(const Type& t) const {
    switch (t.k) {
        case K::Void: return "nothing";
        case K::Bool: return "bool";
        case K::I32: return "i32";
        case K::U32: return "u32";
        case K::F32: return "f32";
        case K::AInt: return "abstract-int";
        case K::AFloat: return "abstract-float";
        case K::Vec:
            return "vec" + std::to_string(t.n) + "<" + wgsl_name(scalar_type(t.elem)) + ">";
        case K::Mat: return "mat" + std::to_string(t.n) + "x" + std::to_string(t.rows) + "<f32>";
        case K::Array: return "array<" + wgsl_name(*t.inner) + ", " + std::to_string(t.count) + ">";
        case K::Struct: return structs_[static_cast<std::size_t>(t.sid)].name;
        case K::Texture: return "texture_2d<f32>";
        case K::Sampler: return "sampler";
    }
    return "?";
}

// The type as GLSL spells it. Abstract numbers take the name of their default concrete type. Void
// lands in the default, and so would textures and samplers, but this file turns those away as
// members, locals, parameters and results before it asks for a name.
std::string Translator::glsl_name(const Type& t) const {
    switch (t.k) {
        case K::Bool: return "bool";
        case K::I32:
        case K::AInt: return "int";
        case K::U32: return "uint";
        case K::F32:
        case K::AFloat: return "float";
        case K::Vec: {
            const char* p = t.elem == K::Bool                       ? "bvec"
                            : t.elem == K::I32 || t.elem == K::AInt ? "ivec"
                            : t.elem == K::U32                      ? "uvec"
                                                                    : "vec";
            return p + std::to_string(t.n);
        }
        // Both languages name a matrix by columns and then rows, so the order carries over
        // unchanged.
        case K::Mat: return "mat" + std::to_string(t.n) + "x" + std::to_string(t.rows);
        case K::Array: {
            // array<array<f32, 2>, 3> is float[3][2]: the outer size first.
            const Type* base = &t;
            std::string dims;
            while (base->k == K::Array) {
                dims += "[" + std::to_string(base->count) + "]";
                base = base->inner.get();
            }
            return glsl_name(*base) + dims;
        }
        case K::Struct: return structs_[static_cast<std::size_t>(t.sid)].glsl;
        default: return "void";
    }
}

// The GLSL expression for a type's zero value, used for variables without an initialiser and for
// the return added at the end of a function. WGSL promises zeroed variables where GLSL leaves them
// undefined, so the value is written out.
std::string Translator::zero_code(const Type& t) const {
    switch (t.k) {
        case K::Bool: return "false";
        case K::I32:
        case K::AInt: return "0";
        case K::U32: return "0u";
        case K::F32:
        case K::AFloat: return "0.0";
        // One scalar fills the whole vector, as `vec3(0.0)`. A matrix built from 0.0 gets it on
        // the diagonal and zeros elsewhere.
        case K::Vec: return glsl_name(t) + "(" + zero_code(scalar_type(t.elem)) + ")";
        case K::Mat: return glsl_name(t) + "(0.0)";
        // GLSL array constructors want each element spelled out: `array<f32, 3>` gives
        // `float[3](0.0, 0.0, 0.0)`. The text grows with the element count, and nested arrays
        // multiply it, which `resolve_type` bounds by `kMaxArrayElements`.
        case K::Array: {
            std::string out = glsl_name(t) + "(";
            const std::string one = zero_code(*t.inner);
            for (int i = 0; i < t.count; ++i) out += (i ? ", " : "") + one;
            return out + ")";
        }
        case K::Struct: {
            const StructInfo& s = structs_[static_cast<std::size_t>(t.sid)];
            std::string out = s.glsl + "(";
            for (std::size_t i = 0; i < s.members.size(); ++i)
                out += (i ? ", " : "") + zero_code(s.members[i].second);
            return out + ")";
        }
        default: return "";
    }
}

// Maps a written type to a `Type`, or throws at its span. Struct and alias declarations are
// resolved on the way, which may append their GLSL to `top_`; a caller that is itself building a
// declaration has to append its own text afterwards.
Type Translator::resolve_type(const TypeExpr& te) {
    const std::string& n = te.name;
    auto no_args = [&]() {
        if (!te.args.empty() || te.count)
            fail_at(te.span, "`" + n + "` takes no template arguments");
    };
    // Module declarations are tried first. They can't hide a builtin type, because `run` refuses
    // predeclared names when it builds `decl_index_`.
    if (const auto it = decl_index_.find(n); it != decl_index_.end()) {
        const Decl& d = module_.decls[it->second];
        if (d.kind != DeclKind::Struct && d.kind != DeclKind::Alias)
            fail_at(te.span, "`" + n + "` isn't a type");
        no_args();
        // Has to come before the lookups below: `aliases_` and `struct_ids_` get their entries
        // only when the declaration resolves.
        resolve_decl(it->second);
        if (d.kind == DeclKind::Alias) return aliases_.at(n);
        Type t = scalar_type(K::Struct);
        t.sid = struct_ids_.at(n);
        return t;
    }
    if (n == "bool" || n == "i32" || n == "u32" || n == "f32") {
        no_args();
        return scalar_type(n == "bool"  ? K::Bool
                           : n == "i32" ? K::I32
                           : n == "u32" ? K::U32
                                        : K::F32);
    }
    // Caught ahead of the vector and matrix branches so that `vec3h` or `mat2x2h` gets a message
    // about f16 itself.
    if (n == "f16" || (n.size() == 5 && n.back() == 'h' && n.rfind("vec", 0) == 0) ||
        (n.size() == 7 && n.back() == 'h' && n.rfind("mat", 0) == 0))
        fail_at(te.span, "f16 isn't supported");
    if (n == "sampler") {
        no_args();
        return scalar_type(K::Sampler);
    }
    if (n == "texture_2d") {
        if (te.args.size() != 1 || resolve_type(te.args[0]) != scalar_type(K::F32))
            fail_at(te.span, "only texture_2d<f32> is supported");
        return scalar_type(K::Texture);
    }
    // Gives the scalar kind of a vector's component. It goes through `resolve_type`, so an alias
    // of `f32` works as well as `f32`.
    auto component = [&](const TypeExpr& a) {
        const Type t = resolve_type(a);
        if (t.k != K::Bool && t.k != K::I32 && t.k != K::U32 && t.k != K::F32)
            fail_at(a.span, "a vector holds bool, i32, u32 or f32, not " + wgsl_name(t));
        return t.k;
    };
    if (n.size() == 4 && n.rfind("vec", 0) == 0 && n[3] >= '2' && n[3] <= '4') {
        if (te.args.size() != 1)
            fail_at(te.span, "`" + n + "` needs a component type, as " + n + "<f32>");
        return vec_type(component(te.args[0]), n[3] - '0');
    }
    // In `vec3f` the fourth character is the size and the fifth the component: `n[3] - '0'` is 3
    // and `f` picks F32.
    if (n.size() == 5 && n.rfind("vec", 0) == 0 && n[3] >= '2' && n[3] <= '4' &&
        (n[4] == 'f' || n[4] == 'i' || n[4] == 'u')) {
        no_args();
        return vec_type(n[4] == 'f' ? K::F32 : n[4] == 'i' ? K::I32 : K::U32, n[3] - '0');
    }
    // Takes `mat3x2<f32>` and `mat3x2f` alike. `n[3]` is the column count and `n[5]` the rows, so
    // both forms give 3 columns of 2 rows; only the short one goes without a template argument.
    if ((n.size() == 6 || (n.size() == 7 && n[6] == 'f')) && n.rfind("mat", 0) == 0 &&
        n[4] == 'x' && n[3] >= '2' && n[3] <= '4' && n[5] >= '2' && n[5] <= '4') {
        if (n.size() == 7) {
            no_args();
        } else if (te.args.size() != 1 || resolve_type(te.args[0]) != scalar_type(K::F32)) {
            fail_at(te.span, "a matrix holds f32, as " + n + "<f32>");
        }
        return mat_type(n[3] - '0', n[5] - '0');
    }
    if (n == "array") {
        if (te.args.size() != 1) fail_at(te.span, "`array` needs an element type");
        if (!te.count) fail_at(te.span, "runtime-sized arrays aren't supported");
        // The element type resolves before the size, so with faults in both, the element's is the
        // one reported.
        const Type inner = resolve_type(te.args[0]);
        if (inner.k == K::Texture || inner.k == K::Sampler || inner.k == K::Void)
            fail_at(te.args[0].span, "an array can't hold " + wgsl_name(inner));
        const Val count = expr(*te.count);
        const std::int64_t c = const_int(count, te.count->span, "an array size");
        // Counts the innermost elements, so nesting can't get round the cap. `array<array<f32,
        // 64>, 64>` has 64 * 64 = 4096 and passes; with 65 outside it is 4160 and fails.
        std::int64_t elements = 1;
        for (const Type* t = &inner; t->k == K::Array; t = t->inner.get()) elements *= t->count;
        if (c <= 0) fail_at(te.count->span, "an array size has to be positive");
        if (c * elements > kMaxArrayElements)
            fail_at(te.count->span,
                    "arrays are capped at " + std::to_string(kMaxArrayElements) + " elements");
        return array_type(inner, static_cast<int>(c));
    }
    if (is_predeclared_type(n)) fail_at(te.span, "`" + n + "` isn't supported in these shaders");
    fail_at(te.span, "unknown type `" + n + "`");
}

// Searches from the innermost scope outwards, so a shadowing name wins. Gives null outside a
// function body, which is how module declarations stay blind to locals. The pointer leads into the
// scope's map and is meant to be used at once, as `identifier` does by copying.
const Val* Translator::lookup_local(const std::string& name) const {
    if (!fn_) return nullptr;
    for (auto it = fn_->scopes.rbegin(); it != fn_->scopes.rend(); ++it) {
        if (const auto found = it->find(name); found != it->end()) return &found->second.val;
    }
    return nullptr;
}

// Locals come first, then the module. Resolving the declaration before reading its table is what
// lets a constant use another one declared further down.
Val Translator::identifier(const Expr& e) {
    const std::string& name = e.text;
    if (const Val* v = lookup_local(name)) return *v;
    const auto it = decl_index_.find(name);
    if (it == decl_index_.end()) fail_at(e.span, "unknown name `" + name + "`");
    const Decl& d = module_.decls[it->second];
    resolve_decl(it->second);
    switch (d.kind) {
        case DeclKind::Const: return consts_.at(name);
        case DeclKind::Var:
            if (!fn_) fail_at(e.span, "a constant can't read the variable `" + name + "`");
            // Naming a texture inside a function is what counts as reading it; `translate_to_glsl`
            // builds the `reads` list from this set.
            if (vars_.at(name).t.k == K::Texture) read_textures_.insert(name);
            return vars_.at(name);
        case DeclKind::Fn: fail_at(e.span, "`" + name + "` is a function; call it with ( )");
        default: fail_at(e.span, "`" + name + "` is a type, not a value");
    }
}

// Resolves one declaration and whatever it depends on, depth first. `state_` is 0 for untouched, 1
// for in progress and 2 for done: meeting a 1 again means the declaration needs itself, as in
// `const a = b; const b = a;`. For a function only the signature resolves here, so two functions
// that call each other don't trip this check; `run` looks for call cycles later.
void Translator::resolve_decl(std::size_t index) {
    if (state_[index] == 2) return;
    const Decl& d = module_.decls[index];
    if (state_[index] == 1) fail_at(d.span, "`" + d.name + "` refers to itself");
    state_[index] = 1;
    // A declaration may be resolved in the middle of a function body, at its first use. With `fn_`
    // set, its expressions would see the locals of that function, so it is cleared here and put
    // back at the end.
    FnState* saved = fn_;
    fn_ = nullptr;
    switch (d.kind) {
        case DeclKind::Struct: {
            if (d.fields.empty()) fail_at(d.span, "a struct needs at least one member");
            StructInfo info;
            info.name = d.name;
            info.glsl = mangle(d.name);
            // Points into `module_.decls`, which therefore has to stay put while the tables are in
            // use. `run` reads the member attributes through it.
            info.decl = &d;
            std::string text = "struct " + info.glsl + " {\n";
            std::set<std::string> seen;
            for (const Field& f : d.fields) {
                if (!seen.insert(f.name).second)
                    fail_at(f.span, "`" + f.name + "` is declared twice");
                for (const Attribute& a : f.attrs) {
                    if (a.name != "builtin" && a.name != "location")
                        fail_at(a.span, "@" + a.name + " isn't supported here");
                }
                // May resolve another struct, which then gets its own id and writes itself to
                // `top_` before this one goes on.
                const Type t = resolve_type(f.type);
                if (t.k == K::Texture || t.k == K::Sampler)
                    fail_at(f.type.span, "a struct can't hold " + wgsl_name(t));
                info.members.emplace_back(f.name, t);
                text += "    " + glsl_name(t) + " " + mangle(f.name) + ";\n";
            }
            text += "};\n";
            // The id is the index the struct is about to take in `structs_`. It can't be fixed
            // before the members are resolved, as a nested struct would have taken that index in
            // the meantime.
            struct_ids_[d.name] = static_cast<int>(structs_.size());
            structs_.push_back(std::move(info));
            // Appended whole and only now, so structs used as members already stand above it, as
            // GLSL demands.
            top_ += text;
            break;
        }
        case DeclKind::Alias: aliases_[d.name] = resolve_type(*d.type); break;
        case DeclKind::Const: {
            // Without a written type the value stays abstract, so `const n = 2;` can later serve
            // as an integer or a float.
            Val v = expr(*d.value);
            if (d.type) v = convert_to(std::move(v), resolve_type(*d.type), d.value->span);
            if (v.t.k == K::Texture || v.t.k == K::Sampler || v.t.k == K::Void)
                fail_at(d.value->span, "a constant can't hold " + wgsl_name(v.t));
            // A constant is written out where it is used: GLSL's global
            // initialisers must be constant expressions and ours may call helpers.
            if (v.c.empty()) v.code = "(" + v.code + ")";
            v.ref = Ref::Const;
            v.ref_name = d.name;
            consts_[d.name] = std::move(v);
            break;
        }
        // Module variables come in three sorts: textures and samplers, the uniform struct, and
        // private variables. The last two become ordinary GLSL globals in `top_`; the first sort
        // writes no declaration here.
        case DeclKind::Var: {
            Val v;
            v.ref_name = d.name;
            v.code = mangle(d.name);
            if (!d.type) fail_at(d.span, "a module-scope variable needs a type");
            v.t = resolve_type(*d.type);
            const bool handle = v.t.k == K::Texture || v.t.k == K::Sampler;
            if (handle || d.address_space == "uniform") {
                if (!has_attr(d.attrs, "group") || !has_attr(d.attrs, "binding"))
                    fail_at(d.span, "a binding needs @group and @binding");
            }
            if (handle) {
                if (!d.address_space.empty())
                    fail_at(d.span, "textures and samplers take no address space");
                v.ref = Ref::Uniform;
                // A texture goes by its slot number, which `run` has assigned before anything
                // resolves. A sampler gets empty code, since the GLSL uses combined `sampler2D`
                // uniforms and has no separate sampler to name.
                if (v.t.k == K::Texture)
                    v.code = "tex" + std::to_string(texture_slots_.at(d.name));
                else
                    v.code.clear();
            } else if (d.address_space == "uniform") {
                bool matches = v.t.k == K::Struct;
                if (matches) {
                    const auto& members = structs_[static_cast<std::size_t>(v.t.sid)].members;
                    // The same names and types in another order don't match either, as `main`
                    // fills the struct by position. The sizes are compared first so that the loop
                    // can't index past the shorter list.
                    const auto layout = params_layout();
                    matches = members.size() == layout.size();
                    for (std::size_t i = 0; matches && i < layout.size(); ++i)
                        matches = members[i].first == layout[i].name &&
                                  members[i].second == layout[i].type;
                }
                if (!matches)
                    fail_at(d.type->span, "the uniform block is the template's ShaderParams");
                v.ref = Ref::Uniform;
                // The uniform struct turns into a plain global that `main` fills from the
                // flattened block, so the user's code can go on reading it as one struct.
                top_ += glsl_name(v.t) + " " + v.code + ";\n";
            } else if (d.address_space == "private") {
                v.ref = Ref::Var;
                std::string init = zero_code(v.t);
                if (d.value) {
                    // `c` is empty when the value couldn't be worked out during translation. Such
                    // code may call helper functions, and that isn't allowed in the initialiser of
                    // a GLSL global.
                    Val value = convert_to(expr(*d.value), v.t, d.value->span);
                    if (value.c.empty())
                        fail_at(d.value->span, "a module-scope initialiser has to be a constant");
                    init = value.code;
                }
                top_ += glsl_name(v.t) + " " + v.code + " = " + init + ";\n";
            } else if (d.address_space.empty()) {
                fail_at(d.span, "a module-scope `var` needs an address space, as var<private>");
            } else {
                fail_at(d.span, "var<" + d.address_space + "> isn't supported in these shaders");
            }
            vars_[d.name] = std::move(v);
            break;
        }
        // Records the signature and leaves the body to `run`, which translates bodies once all
        // signatures are known. That is what allows a call to a function declared later.
        case DeclKind::Fn: {
            FnInfo fn;
            fn.decl = &d;
            fn.glsl = mangle(d.name);
            for (const Attribute& a : d.attrs) {
                if (a.name == "vertex")
                    fn.vertex = true;
                else if (a.name == "fragment")
                    fn.fragment = true;
                else
                    fail_at(a.span, "@" + a.name + " isn't supported here");
            }
            const bool entry = fn.vertex || fn.fragment;
            std::set<std::string> seen;
            for (const Field& p : d.fields) {
                if (!seen.insert(p.name).second)
                    fail_at(p.span, "`" + p.name + "` is declared twice");
                // On entry points the attributes are kept unchecked here; `run` checks those of
                // the fragment entry point when it builds its inputs.
                if (!entry && !p.attrs.empty())
                    fail_at(p.attrs[0].span, "only entry points take attributes here");
                const Type t = resolve_type(p.type);
                if (t.k == K::Texture || t.k == K::Sampler)
                    fail_at(p.type.span,
                            "textures and samplers are bindings only; use the binding's name");
                fn.params.push_back(t);
            }
            if (d.type) {
                fn.ret = resolve_type(*d.type);
                if (fn.ret.k == K::Texture || fn.ret.k == K::Sampler)
                    fail_at(d.type->span, "a function can't return " + wgsl_name(fn.ret));
            }
            if (!entry && !d.result_attrs.empty())
                fail_at(d.result_attrs[0].span, "only entry points take attributes here");
            fns_[d.name] = std::move(fn);
            break;
        }
    }
    fn_ = saved;
    state_[index] = 2;
}

// Picks a GLSL name that is new within the function. A second `x` becomes, say, `V1_Wx`, and so
// does the first if the module declares an `x`. This matters beyond shadowing: a copied continuing
// block can land inside a nested block, where a reused name would bind to the inner variable, and
// `mentions` tells locals apart by name alone.
std::string Translator::local_name(const std::string& name) {
    std::string g = mangle(name);
    bool module_level = decl_index_.count(name) > 0;
    if (module_level || fn_->used_names.count(g))
        g = "V" + std::to_string(++fn_->counter) + "_" + g;
    fn_->used_names.insert(g);
    return g;
}

// Shadowing an outer scope is allowed, a second declaration in the same scope isn't. Only the
// translator's scopes change; the caller writes the GLSL declaration.
void Translator::declare_local(const std::string& name, const Span& at, Val v) {
    auto& scope = fn_->scopes.back();
    if (scope.count(name)) fail_at(at, "`" + name + "` is already declared in this scope");
    scope[name] = Local{std::move(v)};
}

// Translates a statement that fits on one line and returns it without indent or semicolon, so the
// same text serves in a body and in a `for` header. Empty text means there is nothing to write.
// Anything needing braces or control flow belongs in `statement`.
std::string Translator::simple(const Stmt& s) {
    switch (s.kind) {
        case StmtKind::Let:
        case StmtKind::Var:
        case StmtKind::Const: {
            Val v;
            Type t;
            if (s.type) t = resolve_type(*s.type);
            // The value is translated before the name is declared, so in `let x = x + 1;` the
            // right-hand `x` is still the outer one.
            if (s.value) {
                v = expr(*s.value);
                // A constant keeps an abstract type, as at module scope.
                if (s.type)
                    v = convert_to(std::move(v), t, s.value->span);
                else if (s.kind != StmtKind::Const || v.c.empty())
                    v = materialize(std::move(v), s.value->span);
                t = v.t;
            }
            if (t.k == K::Texture || t.k == K::Sampler || t.k == K::Void)
                fail_at(s.value ? s.value->span : s.span, "a variable can't hold " + wgsl_name(t));
            // A constant known during translation gets no GLSL variable: its uses paste the value.
            // A `const` whose value exists only as code falls through and is declared like a
            // `let`.
            if (s.kind == StmtKind::Const && !v.c.empty()) {
                v.ref = Ref::Const;
                v.ref_name = s.name;
                declare_local(s.name, s.span, v);
                return "";
            }
            Val local;
            local.t = t;
            local.code = local_name(s.name);
            local.ref = s.kind == StmtKind::Var ? Ref::Var : Ref::Let;
            local.ref_name = s.name;
            const std::string init = s.value ? v.code : zero_code(t);
            const std::string decl = glsl_name(t) + " " + local.code + " = " + init;
            declare_local(s.name, s.span, local);
            return decl;
        }
        case StmtKind::Phony: {
            const Val v = expr(*s.value);
            if (v.t.k == K::Void)
                fail_at(s.value->span, "`_ =` takes a value; call a function without one plainly");
            // A bare texture or sampler isn't something GLSL can evaluate as a statement.
            // Translating it above has already marked a texture as read.
            if (v.t.k == K::Texture || v.t.k == K::Sampler) return "";
            return v.code;
        }
        case StmtKind::Call: {
            const Expr& c = *s.value;
            // Only functions declared in the module may be called for their effect alone. A
            // builtin or a type constructor on its own line would throw its result away.
            if (!decl_index_.count(c.text) || c.callee_type)
                fail_at(c.span, "the result of `" + c.text + "` has to be used");
            return expr(c).code;
        }
        case StmtKind::Assign:
        case StmtKind::Increment: {
            // The target goes through the same `expr` as a value; its `ref` says what it is rooted
            // in and so whether it can be written. Messages use `ref_name`, the user's spelling,
            // as `code` holds the mangled one.
            const Val target = expr(*s.target);
            const Span& at = s.target->span;
            switch (target.ref) {
                case Ref::Var: break;
                case Ref::Let:
                    fail_at(at,
                            "`" + target.ref_name + "` is a `let`; only a `var` can be assigned");
                case Ref::Param:
                    fail_at(at, "the parameter `" + target.ref_name + "` can't be assigned");
                case Ref::Uniform: fail_at(at, "`" + target.ref_name + "` is read-only");
                case Ref::Const: fail_at(at, "`" + target.ref_name + "` is a constant");
                case Ref::None: fail_at(at, "this expression can't be assigned");
            }
            if (s.kind == StmtKind::Increment) {
                if (target.t.k != K::I32 && target.t.k != K::U32)
                    fail_at(at, "`" + s.name + "` needs an i32 or u32");
                return target.code + s.name;
            }
            Val value = expr(*s.value);
            // `s.name` is the operator as written. Dropping the last character leaves the binary
            // one: `+=` gives `+` and `<<=` gives `<<`. The result then goes through the same
            // conversion to the target's type as a plain assignment.
            if (s.name != "=") {
                value = binary_vals(s.name.substr(0, s.name.size() - 1), target, std::move(value),
                                    s.span);
            }
            value = convert_to(std::move(value), target.t, s.value->span);
            return target.code + " = " + value.code;
        }
        default: fail_at(s.span, "this statement can't go here");
    }
}

// Opens a scope for the list and drops it at the end. A construct that needs the scope to outlive
// the list, such as a `loop` with its continuing block, walks the list itself instead.
void Translator::statements(const StmtList& list, std::string& out, int indent) {
    fn_->scopes.emplace_back();
    for (const auto& s : list) statement(*s, out, indent);
    fn_->scopes.pop_back();
}

// Appends one statement to `out` as full, indented GLSL lines. The text is built in order and
// depends on the state in `fn_`: the scopes, the loop frames, both depth counters and the
// continuing flag. Each case that changes one of these puts it back before returning.
void Translator::statement(const Stmt& s, std::string& out, int indent) {
    const std::string pad = indent_of(indent);
    // Goes at the top of each loop body. `zb` is one global count shared by all loops of a
    // fragment's run, nested ones and those in called functions included. Once it is spent the
    // test stays true, so later loops stop in their first round too. It sits directly in the
    // loop's body, since inside a `switch` the `break` would leave only that.
    const std::string budget = indent_of(indent + 1) + "if (--zb < 0) break;\n";
    auto condition = [&](const Expr& e) {
        const Val c = expr(e);
        if (c.t.k != K::Bool)
            fail_at(e.span, "a condition has to be a bool, found " + wgsl_name(c.t));
        return c.code;
    };
    switch (s.kind) {
        case StmtKind::Block:
            out += pad + "{\n";
            statements(s.body, out, indent + 1);
            out += pad + "}\n";
            return;
        case StmtKind::Return: {
            // A continuing block is copied in front of each `continue`, and WGSL bars a return
            // from it at any depth; the flag stays set for blocks nested inside.
            if (fn_->in_continuing) fail_at(s.span, "a continuing block can't return");
            const Type& ret = fn_->fn->ret;
            if (!s.value) {
                if (ret.k != K::Void) fail_at(s.span, "this function returns " + wgsl_name(ret));
                out += pad + "return;\n";
                return;
            }
            if (ret.k == K::Void) fail_at(s.value->span, "this function returns nothing");
            out += pad + "return " + convert_to(expr(*s.value), ret, s.value->span).code + ";\n";
            return;
        }
        case StmtKind::If:
            out += pad + "if (" + condition(*s.value) + ") {\n";
            statements(s.body, out, indent + 1);
            if (!s.other.empty()) {
                out += pad + "} else {\n";
                statements(s.other, out, indent + 1);
            }
            out += pad + "}\n";
            return;
        case StmtKind::For: {
            // This scope and the extra braces hold the variable from the header, so it is gone
            // after the loop and two loops in a row may both declare `i`.
            fn_->scopes.emplace_back();
            out += pad + "{\n";
            const std::string init = s.init ? simple(*s.init) : "";
            const std::string cond = s.value ? condition(*s.value) : "";
            // Translated before the body although it runs after it, so the body's locals can't be
            // seen from the update.
            const std::string update = s.update ? simple(*s.update) : "";
            if (s.update && s.update->kind != StmtKind::Assign &&
                s.update->kind != StmtKind::Increment && s.update->kind != StmtKind::Call)
                fail_at(s.update->span,
                        "a for loop's update is an assignment, an increment or a call");
            out += indent_of(indent + 1) + "for (" + init + "; " + cond + "; " + update + ") {\n";
            // `budget` is indented for a loop one level further out; the wrapping braces push this
            // one a level in.
            out += indent_of(1) + budget;
            ++fn_->loop_depth;
            // An empty frame has no marker, so a `continue` in here is written as GLSL's own,
            // which runs the update. Without the frame it would find that of an enclosing `loop`
            // and run the wrong continuing block.
            fn_->loops.emplace_back();
            statements(s.body, out, indent + 2);
            fn_->loops.pop_back();
            --fn_->loop_depth;
            out += indent_of(indent + 1) + "}\n" + pad + "}\n";
            fn_->scopes.pop_back();
            return;
        }
        case StmtKind::While:
            out += pad + "while (" + condition(*s.value) + ") {\n" + budget;
            ++fn_->loop_depth;
            fn_->loops.emplace_back();
            statements(s.body, out, indent + 1);
            fn_->loops.pop_back();
            --fn_->loop_depth;
            out += pad + "}\n";
            return;
        case StmtKind::Loop: {
            // The continuing block goes at the end of the body, in the body's
            // scope as WGSL has it, and a copy of it before every continue.
            // `break if` sets a flag the next round's start leaves by, so a
            // copy inside a switch leaves the loop and not the switch.
            const std::string done = "zl" + std::to_string(++fn_->counter);
            out += pad + "{\n" + pad + "bool " + done + " = false;\n" + pad + "while (true) {\n";
            out += indent_of(indent + 1) + "if (" + done + ") break;\n" + budget;
            fn_->scopes.emplace_back();
            FnState::LoopFrame frame;
            // The marker stands in the body's text wherever a `continue` was, because the
            // continuing block can be translated only after the body whose locals it may read. It
            // contains this loop's flag name, so it can't be mixed up with another loop's. Without
            // a continuing block there is no marker and a plain `continue` will do.
            if (!s.other.empty()) frame.marker = "\x01" + done + "\x01";
            // Remembers which scope belongs to the body itself. A `continue` may sit several
            // scopes deeper, yet the variables that matter to the continuing block are those of
            // this one.
            frame.body_scope = fn_->scopes.size() - 1;
            fn_->loops.push_back(frame);
            ++fn_->loop_depth;
            std::string body;
            // Walked by hand rather than through `statements`, which would close the scope before
            // the continuing block is translated.
            for (const auto& b : s.body) statement(*b, body, indent + 1);
            std::string continuing;
            if (!s.other.empty()) {
                const bool was = fn_->in_continuing;
                fn_->in_continuing = true;
                fn_->scopes.emplace_back();
                for (const auto& c : s.other) {
                    // `break if` is handled here and nowhere else; `statement` reports it as
                    // misplaced. It only sets the flag, and the test at the top of the next round
                    // does the leaving.
                    if (c->kind == StmtKind::BreakIf)
                        continuing += indent_of(indent + 1) + done + " = " +
                                      condition(*c->value) + ";\n";
                    else
                        statement(*c, continuing, indent + 1);
                }
                fn_->scopes.pop_back();
                fn_->in_continuing = was;
            }
            --fn_->loop_depth;
            // The frame on the stack is a copy, and the `continue` sites were recorded there, so
            // it has to be fetched back before the checks below.
            frame = std::move(fn_->loops.back());
            fn_->loops.pop_back();
            // A continue may not skip a declaration the continuing block reads.
            for (const auto& [at, before] : frame.sites) {
                // Goes through the locals the body had declared by its end. One that was not there
                // yet at the `continue` but is named in the continuing block would be read before
                // its declaration in the copy.
                for (const auto& [name, local] : fn_->scopes.back()) {
                    if (!before.count(local.val.code) && mentions(continuing, local.val.code))
                        fail_at(at, "this `continue` skips the declaration of `" + name +
                                        "`, which the continuing block uses");
                }
            }
            fn_->scopes.pop_back();
            if (!frame.marker.empty()) {
                // The braces give each copy its own scope, so a variable declared in the
                // continuing block can appear in several copies. With `i++;` as the block, a
                // `continue;` turns into `{ Wi++; continue; }`, spread over lines.
                const std::string copy = "{\n" + continuing + indent_of(indent + 1) +
                                         "continue;\n" + indent_of(indent + 1) + "}";
                // The search resumes behind the copy just pasted in, so replaced text isn't
                // scanned again. The size is checked after each replacement and not at the end:
                // nested loops copy blocks that already hold copies, so the text can multiply
                // quickly.
                for (std::size_t at = body.find(frame.marker); at != std::string::npos;
                     at = body.find(frame.marker, at + copy.size())) {
                    body.replace(at, frame.marker.size(), copy);
                    if (body.size() > kMaxGlslBytes)
                        fail_at(s.span, "copies of this continuing block make the shader too large");
                }
            }
            // The last copy follows the body directly, for rounds that reach its end without a
            // `continue`.
            out += body + continuing + pad + "}\n" + pad + "}\n";
            return;
        }
        case StmtKind::Break:
            if (fn_->loop_depth == 0 && fn_->switch_depth == 0)
                fail_at(s.span, "`break` outside a loop or switch");
            if (fn_->in_continuing) fail_at(s.span, "a continuing block leaves only by `break if`");
            out += pad + "break;\n";
            return;
        case StmtKind::BreakIf:
            fail_at(s.span, "`break if` goes only at the end of a continuing block");
        case StmtKind::Continue:
            // Asks for a loop and not for a switch: a `continue` inside a `switch` belongs to the
            // loop around it, while `break` above accepts either.
            if (fn_->loop_depth == 0) fail_at(s.span, "`continue` outside a loop");
            if (fn_->in_continuing) fail_at(s.span, "a continuing block can't continue");
            if (!fn_->loops.empty() && !fn_->loops.back().marker.empty()) {
                auto& frame = fn_->loops.back();
                // Notes what the body scope has declared so far. The continuing block isn't
                // translated yet, so whether the `continue` skips something it needs can only be
                // settled later, from this set.
                std::set<std::string> before;
                for (const auto& [name, local] : fn_->scopes[frame.body_scope])
                    before.insert(local.val.code);
                frame.sites.emplace_back(s.span, std::move(before));
                out += pad + frame.marker + "\n";
                return;
            }
            out += pad + "continue;\n";
            return;
        case StmtKind::Discard: out += pad + "discard;\n"; return;
        case StmtKind::Switch: {
            Val selector = expr(*s.value);
            // Case values and the selector agree on one integer type.
            K kind = selector.t.k;
            // A selector written as a plain number has no fixed type, so the cases decide: `switch
            // 1 { case 2u: ... }` becomes unsigned because one case is u32, and without such a
            // case it is i32.
            if (is_abstract_kind(kind)) {
                kind = K::I32;
                for (const Case& c : s.cases) {
                    for (const auto& sel : c.selectors) {
                        if (!sel) continue;
                        const Val v = expr(*sel);
                        if (v.t.k == K::U32) kind = K::U32;
                    }
                }
                selector = concretize(std::move(selector), kind, s.value->span);
            }
            if (kind != K::I32 && kind != K::U32)
                fail_at(s.value->span,
                        "a switch selects on i32 or u32, found " + wgsl_name(selector.t));
            out += pad + "switch (" + selector.code + ") {\n";
            // Values are compared after conversion, so the same number written in two ways, as `1`
            // and `0x1`, is still caught.
            std::set<std::int64_t> seen;
            int defaults = 0;
            ++fn_->switch_depth;
            for (const Case& c : s.cases) {
                out += indent_of(indent + 1);
                // Several selectors share one body by stacking labels, as `case 1: case 2: {`. A
                // null selector stands for `default`, which may be mixed with values.
                for (const auto& sel : c.selectors) {
                    if (!sel) {
                        ++defaults;
                        out += "default: ";
                        continue;
                    }
                    const Val v = convert_to(expr(*sel), scalar_type(kind), sel->span);
                    const std::int64_t value = const_int(v, sel->span, "a case value");
                    if (!seen.insert(value).second)
                        fail_at(sel->span,
                                "the case value " + std::to_string(value) + " appears twice");
                    out += "case " + v.code + ": ";
                }
                out += "{\n";
                statements(c.body, out, indent + 2);
                // WGSL cases don't fall through, GLSL ones do, so each gets its own `break`. The
                // braces keep the locals of one case out of the next.
                out += indent_of(indent + 1) + "} break;\n";
            }
            --fn_->switch_depth;
            if (defaults != 1) fail_at(s.span, "a switch needs exactly one `default`");
            out += pad + "}\n";
            return;
        }
        // The rest are one-line statements, which `simple` translates or refuses. Empty text is
        // skipped so that no stray semicolon is written.
        default: {
            const std::string code = simple(s);
            if (!code.empty()) out += pad + code + ";\n";
            return;
        }
    }
}

// Does the whole translation in an order that matters: index the names and number the textures,
// resolve all declarations, translate the bodies, look for recursion, then build the entry point's
// inputs and join the pieces. `module_variables` and `textures` are appended to along the way. Any
// fault leaves by exception, with both possibly half filled.
std::string Translator::run(std::vector<std::string>& module_variables,
                            std::vector<std::string>& textures) {
    // Comes first because a binding number is an expression and may resolve a constant already in
    // this loop.
    state_.assign(module_.decls.size(), 0);
    // Module names, the bindings and the texture numbering, before anything resolves.
    std::vector<std::pair<std::int64_t, std::string>> texture_bindings;
    std::set<std::int64_t> bindings;
    int samplers = 0;
    const Decl* fragment = nullptr;
    for (std::size_t i = 0; i < module_.decls.size(); ++i) {
        const Decl& d = module_.decls[i];
        // A declaration may take a builtin function's name and hides it, as
        // in WGSL; type names stay, since the template's own code uses them.
        if (is_predeclared_type(d.name))
            fail_at(d.span, "`" + d.name + "` is a predeclared name; pick another");
        // Filled in as the loop goes, with the index into `module_.decls` that also serves as the
        // index into `state_`.
        if (!decl_index_.emplace(d.name, i).second)
            fail_at(d.span, "`" + d.name + "` is declared twice");
        if (d.kind == DeclKind::Var) {
            module_variables.push_back(d.name);
            for (const Attribute& a : d.attrs) {
                if (a.name != "group" && a.name != "binding")
                    fail_at(a.span, "@" + a.name + " isn't supported here");
                if (a.args.size() != 1) fail_at(a.span, "@" + a.name + " takes one number");
                const Val v = expr(*a.args[0]);
                const std::int64_t n = const_int(v, a.args[0]->span, "a binding number");
                if (a.name == "group" && n != 0) fail_at(a.span, "every binding is in @group(0)");
                if (a.name == "binding") {
                    if (n < 0 || !bindings.insert(n).second)
                        fail_at(a.span, "binding " + std::to_string(n) + " is used twice");
                    if (d.type && d.type->name == "texture_2d")
                        texture_bindings.emplace_back(n, d.name);
                    if (d.type && d.type->name == "sampler" && ++samplers > 1)
                        fail_at(d.span, "a pass has one sampler, the template's");
                }
            }
        }
        if (d.kind == DeclKind::Fn && has_attr(d.attrs, "fragment")) {
            if (fragment) fail_at(d.span, "a pass has one fragment entry point");
            fragment = &d;
        }
    }
    if (!fragment) fail_at(Span{}, "the module has no @fragment entry point");
    // Pairs sort by binding number first, so the slots follow the numbers and not the order of
    // declaration.
    std::sort(texture_bindings.begin(), texture_bindings.end());
    if (texture_bindings.size() > static_cast<std::size_t>(kMaxTextures))
        fail_at(Span{}, "a pass binds at most " + std::to_string(kMaxTextures) + " textures");
    // Gaps close up: textures at bindings 2, 5 and 7 become `tex0`, `tex1` and `tex2`, at GLSL
    // bindings 1, 2 and 3. The names go out to the caller in the same order.
    for (std::size_t i = 0; i < texture_bindings.size(); ++i) {
        texture_slots_[texture_bindings[i].second] = static_cast<int>(i);
        textures.push_back(texture_bindings[i].second);
    }

    // Unused declarations are resolved too, so their faults are reported. After this `fns_` has
    // each function's signature, which the lookups below count on.
    for (std::size_t i = 0; i < module_.decls.size(); ++i) resolve_decl(i);
    // The template's fragment entry point hands uv to the pass's own
    // fs_user: its faults are told at the user's code, not the template's.
    if (fragment->name == "fs_post") {
        const auto user = decl_index_.find("fs_user");
        if (user == decl_index_.end() || module_.decls[user->second].kind != DeclKind::Fn)
            fail_at(fragment->span,
                    "a pass has to define `fn fs_user(uv: vec2<f32>) -> vec4<f32>`");
        const FnInfo& f = fns_.at("fs_user");
        if (f.params != std::vector<Type>{vec_type(K::F32, 2)} || f.ret != vec_type(K::F32, 4))
            fail_at(module_.decls[user->second].span,
                    "`fs_user` has to take a vec2<f32> and return a vec4<f32>");
    }

    // Bodies, after every signature, behind prototypes: WGSL calls in any order.
    std::string prototypes, bodies;
    std::string frag_name;
    for (const Decl& d : module_.decls) {
        if (d.kind != DeclKind::Fn) continue;
        const FnInfo& info = fns_.at(d.name);
        // Lives for one function only, and `fn_` points at it until it is reset further down;
        // nothing may use `fn_` past that.
        FnState state;
        state.fn = &info;
        fn_ = &state;
        fn_->scopes.emplace_back();
        std::string signature = glsl_name(info.ret) + " " + info.glsl + "(";
        for (std::size_t i = 0; i < d.fields.size(); ++i) {
            Val p;
            p.t = info.params[i];
            // Parameters take part in the renaming: one that shares its name with a module
            // declaration gets a prefixed GLSL name, while the scope still knows it by the user's.
            p.code = local_name(d.fields[i].name);
            p.ref = Ref::Param;
            p.ref_name = d.fields[i].name;
            signature += (i ? ", " : "") + glsl_name(p.t) + " " + p.code;
            declare_local(d.fields[i].name, d.fields[i].span, p);
        }
        signature += ")";
        std::string body;
        statements(d.body, body, 1);
        if (info.ret.k != K::Void && !returns(d.body))
            fail_at(d.span, "`" + d.name + "` has to return a value on every path");
        // A loop that only returns still ends once the loop budget is spent.
        if (info.ret.k != K::Void && !d.body.empty() && d.body.back()->kind != StmtKind::Return)
            body += "    return " + zero_code(info.ret) + ";\n";
        call_graph_[d.name] = state.calls;
        call_sites_[d.name] = state.call_spans;
        fn_ = nullptr;
        // The body has been translated by now, so its faults are known; the text is dropped.
        if (info.vertex) continue;  // checked; our own vertex shader is drawn
        if (info.fragment) frag_name = d.name;
        prototypes += signature + ";\n";
        bodies += signature + " {\n" + body + "}\n";
    }
    // No recursion: a call cycle is reported at the call that closes it.
    std::map<std::string, int> colour;
    std::function<void(const std::string&)> visit = [&](const std::string& f) {
        colour[f] = 1;
        for (const std::string& g : call_graph_[f]) {
            if (colour[g] == 1)
                fail_at(call_sites_[f].at(g),
                        "`" + g + "` is called recursively; recursion isn't allowed");
            if (colour[g] == 0) visit(g);
        }
        colour[f] = 2;
    };
    for (const auto& [f, calls] : call_graph_) {
        if (colour[f] == 0) visit(f);
    }

    // The fragment entry point's inputs, built from what ShaderEffect gives.
    const FnInfo& frag = fns_.at(frag_name);
    const Decl& fd = *frag.decl;
    if (frag.ret != vec_type(K::F32, 4) || !has_attr(fd.result_attrs, "location"))
        fail_at(fd.span, "the fragment entry point returns @location(0) vec4<f32>");
    // Picks the GLSL expression for one input by its attribute, argument and type together; an
    // attribute that doesn't fit is passed over, and the fault comes when none is left.
    auto input_for = [&](const std::vector<Attribute>& attrs, const Type& t,
                         const Span& at) -> std::string {
        for (const Attribute& a : attrs) {
            const std::string arg = a.args.size() == 1 ? a.args[0]->text : "";
            // The position is worked out from the texture coordinate, since `gl_FragCoord.xy`
            // counts from the render target and not from the item. At uv (0.5, 0.5) and a
            // resolution of 800 by 600 it is (400, 300).
            if (a.name == "builtin" && arg == "position" && t == vec_type(K::F32, 4))
                return "vec4(qt_TexCoord0 * resolution, gl_FragCoord.z, 1.0)";
            if (a.name == "location" && arg == "0" && t == vec_type(K::F32, 2))
                return "qt_TexCoord0";
        }
        fail_at(at, "a fragment input is @builtin(position) vec4<f32> or @location(0) vec2<f32>");
    };
    std::vector<std::string> inputs;
    for (std::size_t i = 0; i < fd.fields.size(); ++i) {
        const Field& p = fd.fields[i];
        const Type& t = frag.params[i];
        // Inputs may be gathered in a struct, which is built in place by its constructor.
        // `members` and the declaration's `fields` run in step, as `resolve_decl` adds one member
        // per field: the type comes from one and the attributes from the other.
        if (t.k == K::Struct) {
            const StructInfo& s = structs_[static_cast<std::size_t>(t.sid)];
            std::string built = s.glsl + "(";
            for (std::size_t m = 0; m < s.members.size(); ++m)
                built += (m ? ", " : "") + input_for(s.decl->fields[m].attrs, s.members[m].second,
                                                     s.decl->fields[m].span);
            inputs.push_back(built + ")");
        } else {
            inputs.push_back(input_for(p.attrs, t, p.span));
        }
    }

    std::string glsl =
        "#version 440\n"
        "layout(location = 0) in vec2 qt_TexCoord0;\n"
        "layout(location = 0) out vec4 fragColor;\n";
    glsl += kUniformBlock;
    // Binding 0 is the uniform block, so the textures start at 1.
    for (std::size_t i = 0; i < textures.size(); ++i)
        glsl += "layout(binding = " + std::to_string(i + 1) + ") uniform sampler2D tex" +
                std::to_string(i) + ";\n";
    // Declared ahead of all function bodies, as their loops count it down.
    glsl += "int zb;\n";
    glsl += helper_code();
    glsl += top_;
    // After `top_`, because the signatures may name its structs, and before the bodies, which may
    // call each other in any order.
    glsl += prototypes;
    glsl += bodies;
    // Set anew at the start of `main`, so each fragment has the full loop budget.
    glsl += "void main() {\n    zb = " + std::to_string(kLoopBudget) + ";\n";
    // Copies the block into the user's struct before the entry point runs. The arguments follow
    // the order of `params_layout`, and the arrays are built from their flattened members.
    for (const auto& [name, v] : vars_) {
        if (v.ref == Ref::Uniform && v.t.k == K::Struct)
            glsl += "    " + v.code + " = " + glsl_name(v.t) +
                    "(time, delta, resolution, mouse, vec4[2](user_meta0, user_meta1), "
                    "vec4[4](signals0, signals1, signals2, signals3));\n";
    }
    std::string call = fns_.at(frag_name).glsl + "(";
    for (std::size_t i = 0; i < inputs.size(); ++i) call += (i ? ", " : "") + inputs[i];
    // All four channels are scaled, as Qt Quick expects colours with premultiplied alpha.
    glsl += "    fragColor = " + call + ") * qt_Opacity;\n}\n";
    return glsl;
}

// The one place where a `CompileError` turns into a result: faults from the parser and the
// translator both end up in the same rendered message. Other exceptions pass through.
base::Result<Translation> translate_to_glsl(std::string_view text, const UserLines* user) {
    // Checked before parsing, so an oversized text costs no work. No token is at fault, so the
    // span points at the very start.
    if (text.size() > kMaxModuleBytes)
        return base::fail(render_diagnostic(
            text, CompileError{Span{0, 1, 1, 1}, "the module is over 256 KiB"}, user));
    try {
        // Declared before the translator so that it is destroyed after it; the translator's tables
        // hold pointers to declarations.
        const Module module = parse_module(text);
        Translation out;
        Translator translator(text, module);
        out.glsl = translator.run(out.module_variables, out.textures);
        // Has to follow `run`, which fills the set of textures read. Going through `textures` and
        // not the set keeps `reads` in slot order.
        for (const auto& t : out.textures)
            if (translator.read_textures().contains(t)) out.reads.push_back(t);
        return out;
    } catch (const CompileError& error) {
        return base::fail(render_diagnostic(text, error, user));
    }
}

}  // namespace zyv::viz::wgsl
