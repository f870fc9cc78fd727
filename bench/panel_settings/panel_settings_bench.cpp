// A panel's settings window without its QML: one step of a margin drag
// (the panel's theme copied and changed, the panel told, the window's items
// built again) against a 1 ms target, and one keystroke of the window's
// search over six pages against an 8 ms target, with the items that stay
// under the new text kept (no delegate of theirs made again).

#include <stdlib.h>

#include <QCoreApplication>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "i18n/locales.h"
#include "panel_api/panel/panel_view.h"
#include "panel_api/panel_settings/panel_settings_controller.h"

namespace {

using Clock = std::chrono::steady_clock;
using zyv::panel_api::SettingRow;

// A panel with three pages of its own, each a section of sliders and
// toggles, beside the window's Appearance, Behavior and Shader pages.
class BenchPanel final : public zyv::panel_api::PanelView {
public:
    std::string panel_name() const override { return "library"; }
    std::optional<zyv::core::PanelChrome> chrome() const override { return chrome_; }
    void update_chrome(const std::function<void(zyv::core::PanelChrome&)>& change) override {
        change(chrome_);
        Q_EMIT changed();
    }
    zyv::panel_api::SettingsTraits settings_traits() const override {
        zyv::panel_api::SettingsTraits t;
        t.pages = {{"Layout", "panel-page-layout", "icons/align-left.svg"},
                   {"View", "panel-page-view", "icons/rows-3.svg"},
                   {"Content", "panel-page-content", "icons/file-text.svg"}};
        return t;
    }
    std::vector<zyv::panel_api::SettingSection> kind_page(
        std::string_view, const zyv::panel_kit::SettingsSearch& search) override {
        zyv::panel_api::SectionBuilder b(search, "library-section-rows", "");
        for (const char* id : {"library-row-height", "library-group-by", "library-column-headers",
                               "library-compact-plays", "library-header-lines"})
            zyv::panel_api::slider(b.add(SettingRow::Kind::Slider, id, {"rows", "size"}), 0, 40,
                                   value, [this](float v) { value = v; });
        std::vector<zyv::panel_api::SettingSection> out;
        b.into(out);
        return out;
    }
    zyv::core::PanelChrome chrome_;
    float value = 12;
};

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

double us_since(Clock::time_point start) {
    return std::chrono::duration<double, std::micro>(Clock::now() - start).count();
}

}  // namespace

int main(int argc, char** argv) {
    char home[] = "/tmp/zyv-bench-panel-settings-XXXXXX";
    if (!mkdtemp(home)) return 1;
    const std::filesystem::path dir = home;
    setenv("HOME", home, 1);
    setenv("XDG_DATA_HOME", (dir / "data").c_str(), 1);
    setenv("XDG_CONFIG_HOME", (dir / "config").c_str(), 1);
    QCoreApplication app(argc, argv);
    zyv::i18n::select_locale(std::string("en-CA"));
    auto panel = std::make_shared<BenchPanel>();
    zyv::panel_api::PanelSettingsController window(panel, nullptr);

    // ---- one step of a margin drag
    {
        const zyv::panel_api::SettingsItems::Item* margin = nullptr;
        for (const auto& it : window.shown().items())
            if (!it.section && it.row.id == "panel-margin") margin = &it;
        if (!margin) {
            std::fprintf(stderr, "no margin row\n");
            return 1;
        }
        const QString key = margin->key;
        std::vector<double> steps;
        for (int i = 0; i < 400; ++i) {
            const auto start = Clock::now();
            window.setSide(key, 4, float(i % 40));
            steps.push_back(us_since(start));
        }
        const double step = median(steps);
        std::printf(
            "panel_settings/margin-drag-step: %.1f µs ratio %.3f vs target-1000 (theme copy, "
            "notify, items rebuilt; slowest %.1f µs)\n",
            step, step / 1000.0, *std::max_element(steps.begin(), steps.end()));
    }

    // ---- one keystroke of the search over every page
    {
        int inserted = 0;
        QObject::connect(
            &window.shown(), &QAbstractItemModel::rowsInserted,
            [&](const QModelIndex&, int first, int last) { inserted += last - first + 1; });
        const char* texts[] = {"r", "ro", "row", "rows", "row", "ro",
                               "r", "s",  "si",  "siz",  "size"};
        std::vector<double> keys;
        for (int round = 0; round < 20; ++round)
            for (const char* t : texts) {
                const auto start = Clock::now();
                window.set_search_text(t);
                window.redraw();
                keys.push_back(us_since(start) / 1000.0);
            }
        // Drawn again under the same text, every item is kept.
        const int again = inserted;
        window.redraw();
        const int kept_inserted = inserted - again;
        const double key = median(keys);
        std::printf(
            "panel_settings/search-keystroke: %.3f ms ratio %.3f vs target-8 (six pages, %zu items "
            "shown, %d made again on a redraw)\n",
            key, key / 8.0, std::size_t(window.shown().rowCount()), kept_inserted);
    }
    std::error_code ec;
    if (dir.string().starts_with("/tmp/zyv-bench-panel-settings-"))
        std::filesystem::remove_all(dir, ec);
    return 0;
}
