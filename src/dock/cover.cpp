#include "dock/cover.h"

#include <algorithm>
#include <vector>

namespace zyv::dock {

bool covers(std::span<const Rect> parts, const Rect& area) {
    if (area.width <= 0 || area.height <= 0) return true;
    // The area cut at every edge of a part into cells, each wholly inside
    // or wholly outside each part: it is covered when every cell's middle is.
    std::vector<float> xs = {area.x, area.right()}, ys = {area.y, area.bottom()};
    for (const Rect& p : parts) {
        for (float x : {p.x, p.right()})
            if (x > area.x && x < area.right()) xs.push_back(x);
        for (float y : {p.y, p.bottom()})
            if (y > area.y && y < area.bottom()) ys.push_back(y);
    }
    std::sort(xs.begin(), xs.end());
    std::sort(ys.begin(), ys.end());
    xs.erase(std::unique(xs.begin(), xs.end()), xs.end());
    ys.erase(std::unique(ys.begin(), ys.end()), ys.end());
    for (std::size_t i = 0; i + 1 < xs.size(); ++i)
        for (std::size_t j = 0; j + 1 < ys.size(); ++j) {
            const Point mid{(xs[i] + xs[i + 1]) / 2, (ys[j] + ys[j + 1]) / 2};
            if (std::none_of(parts.begin(), parts.end(),
                             [&](const Rect& p) { return p.contains(mid); }))
                return false;
        }
    return true;
}

}  // namespace zyv::dock
