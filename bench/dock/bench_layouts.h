/*
 * Builds dock dump texts that are random yet repeatable. LayoutMaker grows a tree of panel states
 * from a fixed seed, dump_text sets that tree as the center of an area state and prints it, and
 * sixty_panels hands back both texts. The leaves name the kind "rect", so register_rect_kind has
 * to run before such a text is restored for its builder to make the RectPanel objects.
 */
#pragma once
// The layouts the dock benchmarks restore: a kind that draws a rectangle,
// and dump texts of 60 panels (nested splits with groups of 1 to 4 panels,
// and free tiles), built the way the program writes them.

#include <QUrl>

#include <random>
#include <string>

#include "core/json/codec.h"
#include "dock/panel_registry.h"
#include "panel_api/panel/panel_view.h"

namespace zyv::bench {

class RectPanel final : public panel_api::PanelView {
public:
    explicit RectPanel(std::string label) : label_(std::move(label)) {}
    std::string panel_name() const override { return "rect"; }
    std::string panel_title() const override { return label_; }
    QUrl view_source() const override {
        return QUrl(QStringLiteral("qrc:/qt/qml/ZyvBench/Dock/RectPanel.qml"));
    }
    // Writes the same key that the registered builder reads back, so a label survives a dump and a
    // restore.
    core::Json dump() const override { return core::Json{{"label", label_}}; }

private:
    std::string label_;
};

inline void register_rect_kind() {
    dock::register_panel("rect",
                         [](const std::weak_ptr<dock::DockArea>&, const core::dock::PanelState&,
                            const core::dock::PanelInfo& info) -> dock::PanelPtr {
                             // Stays "rect" when the info is no panel payload, or its config is no
                             // object or has no label.
                             std::string label = "rect";
                             if (const auto* p = std::get_if<core::dock::PanelPayload>(&info))
                                 if (p->config.is_object() && p->config.contains("label"))
                                     label = p->config["label"].get<std::string>();
                             return std::make_shared<RectPanel>(label);
                         });
}

struct LayoutMaker {
    // The draws are used in call order, so an added or reordered pick changes every layout after
    // it.
    std::mt19937 rng{1920};
    // Counts on through all layouts of one maker, so labels stay unique: in sixty_panels the split
    // holds p1 to p48 and the tiles p49 to p60.
    int made = 0;

    int pick(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); }
    core::dock::PanelState leaf() {
        return {"rect",
                {},
                core::dock::PanelPayload{core::Json{{"label", "p" + std::to_string(++made)}}}};
    }
    core::dock::PanelState group(int limit) {
        core::dock::PanelState g{"TabPanel", {}, core::dock::TabsInfo{0}};
        // The limit keeps a group from taking more panels than are left: a draw of 4 with 2 left
        // makes 2.
        for (int n = std::min(pick(1, 4), limit); n > 0; --n) g.children.push_back(leaf());
        return g;
    }
    // A split holding `count` panels, splitting again while it may.
    core::dock::PanelState split(int count, int depth) {
        core::dock::PanelState s{
            "StackPanel", {}, core::dock::StackInfo{{}, std::uint64_t(depth % 2), {}}};
        auto& info = std::get<core::dock::StackInfo>(s.info);
        while (count > 0) {
            core::dock::PanelState child;
            // One child in three is a nested split, as long as depth is below 3 and more than 6
            // panels are left, so the recursion stops at depth 3. With 7 left, a draw of 9 is cut
            // to 7 and the child takes them all.
            if (depth < 3 && count > 6 && pick(0, 2) == 0) {
                const int inner = std::min(count, pick(4, 10));
                child = split(inner, depth + 1);
                count -= inner;
            } else {
                child = group(count);
                count -= static_cast<int>(child.children.size());
            }
            s.children.push_back(std::move(child));
            // Pushed in the same turn as its child, so sizes and children keep the same length and
            // order.
            info.sizes.push_back(static_cast<float>(pick(120, 600)));
        }
        return s;
    }
    core::dock::PanelState tiles(int count) {
        core::dock::PanelState t{"Tiles", {}, core::dock::TilesInfo{}};
        auto& metas = std::get<core::dock::TilesInfo>(t.info).metas;
        while (count > 0) {
            auto g = group(count);
            // The size is read before the group is moved into the children.
            count -= static_cast<int>(g.children.size());
            t.children.push_back(std::move(g));
            metas.push_back({{{float(pick(0, 1400)), float(pick(0, 700))},
                              {float(pick(200, 500)), float(pick(150, 400))}},
                             std::uint64_t(pick(0, 3))});
        }
        return t;
    }
};

inline std::string dump_text(core::dock::PanelState center) {
    return core::to_pretty(core::dock::DockAreaState{1, std::move(center), {}, {}, {}}).value();
}

/// The split layout (48 panels) and the tiles layout (12 panels).
inline std::pair<std::string, std::string> sixty_panels() {
    // One maker serves both, so the tiles' draws start where the split's ended.
    LayoutMaker maker;
    std::string split = dump_text(maker.split(48, 0));
    std::string tiles = dump_text(maker.tiles(12));
    return {std::move(split), std::move(tiles)};
}

}  // namespace zyv::bench
