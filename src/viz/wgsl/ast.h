#pragma once
// The parsed form of one WGSL pass module: what parse_module builds and the
// translator walks. Plain data, no Qt; any thread.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace zyv::viz::wgsl {

/// Where a construct sits in the module text: byte offset and length, 1-based
/// line and column (columns count code points).
struct Span {
    std::uint32_t offset = 0;
    std::uint32_t length = 0;
    std::uint32_t line = 1;
    std::uint32_t column = 1;
};

struct Expr;

/// A written type: a name with its template arguments (`vec3<f32>`,
/// `array<T, N>`); `count` is the element count of an array.
struct TypeExpr {
    Span span;
    std::string name;
    std::vector<TypeExpr> args;
    std::shared_ptr<Expr> count;
};

enum class ExprKind { Bool, Int, Float, Ident, Call, Index, Member, Unary, Binary };

struct Expr {
    ExprKind kind = ExprKind::Ident;
    Span span;
    /// Literal text with its suffix, identifier, callee name, member name or operator.
    std::string text;
    /// A templated callee (`vec2<f32>(…)`, `bitcast<u32>(…)`); absent for plain names.
    std::shared_ptr<TypeExpr> callee_type;
    std::vector<std::shared_ptr<Expr>> kids;
};

struct Attribute {
    Span span;
    std::string name;
    std::vector<std::shared_ptr<Expr>> args;
};

/// A struct member or a function parameter.
struct Field {
    Span span;
    std::string name;
    TypeExpr type;
    std::vector<Attribute> attrs;
};

enum class StmtKind {
    Block,
    Let,
    Var,
    Const,
    Return,
    If,
    For,
    While,
    Loop,
    Break,
    BreakIf,
    Continue,
    Discard,
    Switch,
    Phony,
    Assign,
    Increment,
    Call
};

struct Stmt;
using StmtList = std::vector<std::shared_ptr<Stmt>>;

struct Case {
    Span span;
    /// Selectors; a null entry stands for `default`.
    std::vector<std::shared_ptr<Expr>> selectors;
    StmtList body;
};

struct Stmt {
    StmtKind kind = StmtKind::Block;
    Span span;
    /// Declared name (let, var, const) or the assignment operator ("=", "+=", "++").
    std::string name;
    std::shared_ptr<TypeExpr> type;
    /// Initialiser, condition, returned value, assigned value or called expression.
    std::shared_ptr<Expr> value;
    /// Assignment target.
    std::shared_ptr<Expr> target;
    StmtList body;
    /// `else` branch (If) or `continuing` block (Loop).
    StmtList other;
    /// For: initialiser and update statements.
    std::shared_ptr<Stmt> init;
    std::shared_ptr<Stmt> update;
    std::vector<Case> cases;
};

enum class DeclKind { Struct, Fn, Const, Alias, Var };

struct Decl {
    DeclKind kind = DeclKind::Fn;
    Span span;  // the name
    std::string name;
    std::vector<Attribute> attrs;
    std::vector<Field> fields;       // struct members or function parameters
    std::shared_ptr<TypeExpr> type;  // return, const, alias target or variable type
    std::vector<Attribute> result_attrs;
    std::shared_ptr<Expr> value;  // const or variable initialiser
    std::string address_space;    // "uniform", "private", … for module variables
    StmtList body;
};

struct Module {
    std::vector<Decl> decls;
};

}  // namespace zyv::viz::wgsl
