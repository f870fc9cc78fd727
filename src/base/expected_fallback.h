/*
 * Carries the outcome of a fallible call as either a value or an error. A function returns a plain
 * T or an Unexpected, implicit constructors turn either into an Expected, and the caller tests it
 * before reading one side. The general template keeps both sides in one variant, the void form an
 * error beside a flag.
 */
#pragma once
// A small stand-in for std::expected for compilers whose library lacks it. Only
// included from result.h.

#include <cassert>
#include <type_traits>
#include <utility>
#include <variant>

namespace zyv::base {

template <class E>
class Unexpected {
public:
    explicit Unexpected(E e) : error_(std::move(e)) {}
    E& error() & { return error_; }
    const E& error() const& { return error_; }
    E&& error() && { return std::move(error_); }

private:
    E error_;
};

template <class T, class E>
class Expected {
public:
    using value_type = T;
    using error_type = E;

    Expected() requires std::is_default_constructible_v<T> : v_(std::in_place_index<0>) {}
    // The two exclusions keep a T that is constructible from almost anything from swallowing a
    // copy of this class or an Unexpected, which must reach the copy and error constructors.
    template <class U = T>
        requires(std::is_constructible_v<T, U &&> &&
                 !std::is_same_v<std::remove_cvref_t<U>, Expected> &&
                 !std::is_same_v<std::remove_cvref_t<U>, Unexpected<E>>)
    Expected(U&& u) : v_(std::in_place_index<0>, std::forward<U>(u)) {}
    template <class G>
    Expected(Unexpected<G> u) : v_(std::in_place_index<1>, std::move(u).error()) {}

    bool has_value() const noexcept { return v_.index() == 0; }
    explicit operator bool() const noexcept { return has_value(); }
    // Calling this on an error trips the assert; with NDEBUG, std::get throws
    // std::bad_variant_access instead.
    T& value() & { assert(has_value()); return std::get<0>(v_); }
    const T& value() const& { assert(has_value()); return std::get<0>(v_); }
    T&& value() && { assert(has_value()); return std::get<0>(std::move(v_)); }
    T& operator*() & { return value(); }
    const T& operator*() const& { return value(); }
    T&& operator*() && { return std::move(*this).value(); }
    T* operator->() { return &value(); }
    const T* operator->() const { return &value(); }
    E& error() & { return std::get<1>(v_); }
    const E& error() const& { return std::get<1>(v_); }
    E&& error() && { return std::get<1>(std::move(v_)); }
    template <class U>
    T value_or(U&& u) const& { return has_value() ? value() : static_cast<T>(std::forward<U>(u)); }

private:
    std::variant<T, E> v_;
};

// A variant cannot hold void, so a flag tells success from failure. E must be
// default-constructible, and error() on a success yields that default E instead of throwing.
template <class E>
class Expected<void, E> {
public:
    using value_type = void;
    using error_type = E;

    Expected() = default;
    template <class G>
    Expected(Unexpected<G> u) : error_(std::move(u).error()), ok_(false) {}

    bool has_value() const noexcept { return ok_; }
    explicit operator bool() const noexcept { return ok_; }
    void value() const { assert(ok_); }
    void operator*() const {}
    E& error() & { return error_; }
    const E& error() const& { return error_; }

private:
    E error_{};
    bool ok_ = true;
};

}  // namespace zyv::base
