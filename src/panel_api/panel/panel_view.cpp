#include "panel_api/panel/panel_view.h"

#include <atomic>

#include "i18n/messages.h"
#include "panel_kit/text/panel_kind_title.h"

namespace zyv::panel_api {

namespace {
std::uint64_t next_panel_id() {
    static std::atomic<std::uint64_t> next{1};
    return next.fetch_add(1, std::memory_order_relaxed);
}
}  // namespace

PanelView::PanelView() : id_(next_panel_id()) {}
PanelView::~PanelView() = default;

std::string PanelView::panel_title() const {
    if (auto custom = custom_title()) return *custom;
    return panel_kit::panel_kind_title(panel_name());
}

std::string panel_title(const std::optional<std::string>& custom,
                        std::string_view default_title_id) {
    if (custom) return *custom;
    return i18n::tr(default_title_id);
}

}  // namespace zyv::panel_api
