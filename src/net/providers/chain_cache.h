#pragma once
// The cache every look-up chain shares: a list of results per key, computed
// once even when several threads ask for the key at the same moment. A
// failure is never stored, so the next ask computes again. Entries live for
// the process.

#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "base/result.h"

namespace zyv::net {

template <class T>
class ChainCache {
public:
    using List = std::vector<T>;
    using Compute = std::function<base::Result<List>()>;

    /// A copy of the key's list, computing it when it is not there. Threads
    /// asking for one key wait for each other's computation (on the key's
    /// gate); different keys go on in parallel. `compute` runs holding only
    /// the gate. Any thread.
    base::Result<List> lookup(const std::string& key, const Compute& compute) {
        if (auto hit = find(key)) return std::move(*hit);
        std::shared_ptr<std::mutex> gate;
        {
            std::lock_guard lock(gates_lock_);
            auto& slot = gates_[key];
            if (!slot) slot = std::make_shared<std::mutex>();
            gate = slot;
        }
        std::lock_guard held(*gate);
        if (auto hit = find(key)) return std::move(*hit);
        auto computed = compute();
        if (!computed) return computed;
        std::lock_guard lock(results_lock_);
        results_[key] = *computed;
        return computed;
    }

private:
    std::optional<List> find(const std::string& key) {
        std::lock_guard lock(results_lock_);
        auto it = results_.find(key);
        if (it == results_.end()) return std::nullopt;
        return it->second;
    }

    std::mutex results_lock_;
    std::unordered_map<std::string, List> results_;
    std::mutex gates_lock_;
    std::unordered_map<std::string, std::shared_ptr<std::mutex>> gates_;
};

}  // namespace zyv::net
