#pragma once
// A value kept per plugin source key for the run, with a revision that grows
// on each change, so views poll the revision and copy the value only when it
// moved. Any thread: every call holds the store's lock.

#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace zyv::services::plugins {

template <class Value>
class SourceStore {
public:
    /// Runs `edit` on the source's value (empty until the first change);
    /// the revision grows when it returns true.
    template <class F>
    void change(std::string_view source_key, F&& edit) {
        std::lock_guard lock(mutex_);
        auto it = entries_.find(source_key);
        if (it == entries_.end()) it = entries_.emplace(std::string(source_key), Entry{}).first;
        if (edit(it->second.value)) ++it->second.revision;
    }
    /// None when nothing is kept for the source or its revision is `known`;
    /// else the revision and a copy of the value.
    std::optional<std::pair<std::uint64_t, Value>> since(std::string_view source_key,
                                                         std::uint64_t known) const {
        std::lock_guard lock(mutex_);
        auto it = entries_.find(source_key);
        if (it == entries_.end() || it->second.revision == known) return std::nullopt;
        return std::pair{it->second.revision, it->second.value};
    }
    /// What `look` gives of the source's value, null when none is kept.
    template <class F>
    auto read(std::string_view source_key, F&& look) const {
        std::lock_guard lock(mutex_);
        auto it = entries_.find(source_key);
        return look(it == entries_.end() ? nullptr : &it->second.value);
    }

private:
    struct Entry {
        Value value;
        std::uint64_t revision = 0;
    };
    mutable std::mutex mutex_;
    std::map<std::string, Entry, std::less<>> entries_;
};

}  // namespace zyv::services::plugins
