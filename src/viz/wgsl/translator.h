#pragma once
// The translator's inner class, shared by its three source files:
// translate.cpp (module, declarations, statements), expressions.cpp
// (operators, constructors, conversions) and builtins.cpp (the builtin
// functions and the helper functions they need in GLSL).

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "viz/wgsl/ast.h"
#include "viz/wgsl/types.h"

namespace zyv::viz::wgsl {

struct StructInfo {
    std::string name;
    std::string glsl;
    std::vector<std::pair<std::string, Type>> members;
    const Decl* decl = nullptr;
};

struct FnInfo {
    std::vector<Type> params;
    Type ret;
    std::string glsl;
    const Decl* decl = nullptr;
    bool vertex = false;
    bool fragment = false;
};

struct Local {
    Val val;  // type, GLSL name as code, reference kind; constants carry their value
};

/// A name WGSL predeclares as a type (supported or not).
bool is_predeclared_type(const std::string& name);

class Translator {
public:
    Translator(std::string_view text, const Module& module) : text_(text), module_(module) {}
    std::string run(std::vector<std::string>& module_variables, std::vector<std::string>& textures);

    // --- types (translate.cpp)
    Type resolve_type(const TypeExpr& t);
    std::string wgsl_name(const Type& t) const;
    std::string glsl_name(const Type& t) const;
    std::string zero_code(const Type& t) const;
    static std::string mangle(const std::string& name);

    // --- values (expressions.cpp)
    Val expr(const Expr& e);
    Val materialize(Val v, const Span& at);
    Val concretize(Val v, K kind, const Span& at);
    Val convert_to(Val v, const Type& target, const Span& at);
    Val binary_vals(const std::string& op, Val a, Val b, const Span& at);
    Val construct(const Type& target, bool inferred, std::vector<Val> args, const Span& at);
    Val call(const Expr& e);
    std::string scalar_code(K k, const Scalar& s) const;
    std::string const_code(const Type& t, const std::vector<Scalar>& c) const;
    Val splat(const Val& scalar, const Type& vec) const;

    // --- builtins (builtins.cpp)
    bool is_builtin(const std::string& name) const;
    Val builtin(const std::string& name, std::vector<Val> args, const Expr& e);
    void need_helper(const std::string& key);
    std::string helper_code() const;
    std::string select_helper(const Type& t, const Type& cond);

    // --- declarations and statements (translate.cpp)
    void resolve_decl(std::size_t index);
    const Val* lookup_local(const std::string& name) const;
    Val identifier(const Expr& e);
    void statements(const StmtList& list, std::string& out, int indent);
    void statement(const Stmt& s, std::string& out, int indent);
    std::string simple(const Stmt& s);
    void declare_local(const std::string& name, const Span& at, Val v);
    std::string local_name(const std::string& name);

    std::string_view text_;
    const Module& module_;
    std::map<std::string, std::size_t> decl_index_;
    std::vector<int> state_;  // 0 unresolved, 1 being resolved, 2 done
    std::vector<StructInfo> structs_;
    std::map<std::string, int> struct_ids_;
    std::map<std::string, Type> aliases_;
    std::map<std::string, Val> consts_;
    std::map<std::string, Val> vars_;
    std::map<std::string, FnInfo> fns_;
    std::map<std::string, int> texture_slots_;
    // Texture bindings the code names somewhere (a binding only declared by
    // the template is not read).
    std::set<std::string> read_textures_;

    const std::set<std::string>& read_textures() const { return read_textures_; }

    std::string top_;  // structs and globals, in dependency order
    std::set<std::string> helpers_;
    std::vector<std::string> helper_order_;

    // The function being translated.
    struct FnState {
        const FnInfo* fn = nullptr;
        std::vector<std::map<std::string, Local>> scopes;
        std::set<std::string> used_names;
        int loop_depth = 0;
        int switch_depth = 0;
        bool in_continuing = false;
        int counter = 0;
        std::set<std::string> calls;
        std::map<std::string, Span> call_spans;
        // The loops around the statement at hand, innermost last. A `loop`
        // with a continuing block has a marker its `continue`s leave in the
        // code, replaced by a copy of that block once it is translated.
        struct LoopFrame {
            std::string marker;
            std::size_t body_scope = 0;
            // Each continue: where it is and the body's locals declared before it.
            std::vector<std::pair<Span, std::set<std::string>>> sites;
        };
        std::vector<LoopFrame> loops;
    };
    FnState* fn_ = nullptr;
    std::map<std::string, std::set<std::string>> call_graph_;
    std::map<std::string, std::map<std::string, Span>> call_sites_;
};

}  // namespace zyv::viz::wgsl
