#pragma once
// The player's analysis feed as the renderer reads it, for the panel and
// the window backdrop alike. Any thread, as the feed is.

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "milkdrop/renderer.h"
#include "services/player/analysis_feed.h"

namespace zyv::panels::milkdrop {

class FeedSource final : public zyv::milkdrop::PcmSource {
public:
    explicit FeedSource(std::shared_ptr<services::AnalysisFeed> feed) : feed_(std::move(feed)) {}
    std::uint64_t generation() const override { return feed_->generation(); }
    std::uint64_t recent_into(std::uint64_t since, std::vector<float>& out) const override {
        return feed_->recent_into(since, out);
    }

private:
    std::shared_ptr<services::AnalysisFeed> feed_;
};

}  // namespace zyv::panels::milkdrop
