#pragma once
// Artist portraits for grids and panels, by name: answered on the UI thread
// from memory, fetched in the background through the artist service's
// portrait loader (at most 4 at once, one per key), 256 entries kept, least
// recently used first out. An artist without a portrait is remembered; a
// failed fetch is not, so the next look-up asks again.

#include <QObject>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

#include "base/result.h"
#include "services/thumbs/thumb_types.h"

namespace zyv::services {

inline constexpr std::size_t kPortraitsInFlight = 4;
inline constexpr std::size_t kPortraitsCapacity = 256;
inline constexpr std::string_view kPortraitsTarget = "zyv_services::portraits";

/// The trimmed name folded for matching; itself, trimmed, when that is empty.
std::string portrait_key(std::string_view name);

struct PortraitsDeps {
    /// The artist's portrait JPEG, none without one, or the failure.
    std::function<base::Result<std::optional<ImageBytes>>(const std::string& name)> load;
    std::function<void(std::function<void()>)> run_background;
};

class Portraits : public QObject {
    Q_OBJECT
public:
    /// Empty members of `deps` take the program's (the artist service, the
    /// framework's pool).
    explicit Portraits(PortraitsDeps deps = {}, QObject* parent = nullptr);

    /// The cached portrait; none while unknown, loading, or known absent.
    /// An unknown name starts a fetch unless one runs for it or 4 run.
    SharedPicture portrait(const std::string& name);

    std::size_t entries() const { return cache_.size(); }
    std::size_t in_flight() const { return in_flight_.size(); }

Q_SIGNALS:
    void changed();
    void picture_released(quint64 id);

private:
    struct Entry {
        SharedPicture picture;  // none: the artist has no portrait
        std::uint64_t last_used = 0;
    };
    void land(const std::string& key, const std::string& name, base::Result<SharedPicture> result);

    PortraitsDeps deps_;
    std::unordered_map<std::string, Entry> cache_;
    std::unordered_set<std::string> in_flight_;
    std::uint64_t clock_ = 0;
};

}  // namespace zyv::services
