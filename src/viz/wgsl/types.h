#pragma once
// The translator's types and values: WGSL types (with the abstract numeric
// types of literals), and an expression's GLSL text with its constant value
// when it has one.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace zyv::viz::wgsl {

enum class K { Void, Bool, I32, U32, F32, AInt, AFloat, Vec, Mat, Array, Struct, Texture, Sampler };

struct Type {
    K k = K::Void;
    K elem = K::Void;                   // vector and matrix component kind
    int n = 0;                          // vector width, matrix columns
    int rows = 0;                       // matrix rows
    int count = 0;                      // array length
    int sid = -1;                       // struct index
    std::shared_ptr<const Type> inner;  // array element

    friend bool operator==(const Type& a, const Type& b) {
        if (a.k != b.k || a.elem != b.elem || a.n != b.n || a.rows != b.rows ||
            a.count != b.count || a.sid != b.sid)
            return false;
        if (!a.inner || !b.inner) return !a.inner && !b.inner;
        return *a.inner == *b.inner;
    }
};

inline Type scalar_type(K k) {
    Type t;
    t.k = k;
    return t;
}
inline Type vec_type(K elem, int n) {
    Type t = scalar_type(K::Vec);
    t.elem = elem;
    t.n = n;
    return t;
}
inline Type mat_type(int cols, int rows) {
    Type t = vec_type(K::F32, cols);
    t.k = K::Mat;
    t.rows = rows;
    return t;
}
inline Type array_type(Type inner, int count) {
    Type t = scalar_type(K::Array);
    t.count = count;
    t.inner = std::make_shared<const Type>(std::move(inner));
    return t;
}

inline bool is_scalar(K k) {
    return k == K::Bool || k == K::I32 || k == K::U32 || k == K::F32 || k == K::AInt ||
           k == K::AFloat;
}
inline bool is_abstract_kind(K k) {
    return k == K::AInt || k == K::AFloat;
}
/// The component kind of a scalar or vector (matrices: f32); Void otherwise.
inline K component_kind(const Type& t) {
    if (is_scalar(t.k)) return t.k;
    if (t.k == K::Vec || t.k == K::Mat) return t.elem;
    return K::Void;
}
inline bool is_abstract(const Type& t) {
    return is_abstract_kind(t.k) || (t.k == K::Vec && is_abstract_kind(t.elem));
}
inline int width(const Type& t) {
    return t.k == K::Vec ? t.n : 1;
}
inline bool is_scalar_or_vec(const Type& t) {
    return is_scalar(t.k) || t.k == K::Vec;
}

/// One component of a constant, read by its kind.
struct Scalar {
    bool b = false;
    std::int64_t i = 0;
    double f = 0;
};

enum class Ref { None, Var, Let, Param, Uniform, Const };

struct Val {
    Type t;
    std::string code;
    /// Components of a constant value; empty when the value is not known
    /// here. Abstract values always carry theirs.
    std::vector<Scalar> c;
    Ref ref = Ref::None;
    std::string ref_name;
};

}  // namespace zyv::viz::wgsl
