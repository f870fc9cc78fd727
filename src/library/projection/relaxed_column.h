#pragma once
// A per-row column whose cells may change while the projection is shared
// (ratings, play counts). Every access is a relaxed atomic; sorts work on a
// snapshot so their comparator never sees a key change.

#include <atomic>
#include <cstddef>
#include <vector>

namespace zyv::library {

template <class T>
class RelaxedColumn {
public:
    RelaxedColumn() = default;
    explicit RelaxedColumn(std::vector<T> values) : cells_(std::move(values)) {}

    std::size_t size() const noexcept { return cells_.size(); }
    /// Row i's value; i past the end is a broken invariant.
    T load(std::size_t i) const noexcept {
        return std::atomic_ref<T>(cells_.at(i)).load(std::memory_order_relaxed);
    }
    /// Changes one cell of a shared projection; any thread.
    void store(std::size_t i, T value) const noexcept {
        std::atomic_ref<T>(cells_.at(i)).store(value, std::memory_order_relaxed);
    }
    /// A consistent-per-cell copy for sorting.
    std::vector<T> snapshot() const {
        std::vector<T> out(cells_.size());
        for (std::size_t i = 0; i < cells_.size(); ++i) out[i] = load(i);
        return out;
    }
    /// Growth and bulk writes need exclusive access.
    void push_back(T value) { cells_.push_back(value); }
    void reserve(std::size_t n) { cells_.reserve(n); }
    void assign(std::size_t n, T value) { cells_.assign(n, value); }
    void set_exclusive(std::size_t i, T value) { cells_.at(i) = value; }

private:
    mutable std::vector<T> cells_;
};

}  // namespace zyv::library
