// The settings record first: it has a field named like a Qt keyword macro.
#include "core/settings/settings.h"

#include "app/settings_window/backdrop_rows.h"

#include <QVariantList>

#include <cstdint>

#include "app/settings_window/appearance_page.h"
#include "app/settings_window/page_dispatch.h"
#include "core/store/live_settings.h"
#include "core/store/settings_changes.h"
#include "core/store/settings_store.h"
#include "i18n/messages.h"
#include "panel_api/panel_settings/setting_rows.h"

namespace zyv::settings_window {

using Kind = panel_api::SettingRow::Kind;

namespace {

BackdropHooks& hooks() {
    static BackdropHooks h;
    return h;
}

// Every tuning change moves it; only the last one's save writes.
std::uint64_t& backdrop_generation() {
    static std::uint64_t generation = 0;
    return generation;
}

void make_live(const core::BackdropVisualConfig& config) {
    core::set_backdrop_visual_config(config);
    if (hooks().config_changed) hooks().config_changed();
}

void store(const core::BackdropVisualConfig& config) {
    core::update_settings([&](core::Settings& s) { core::store_backdrop_visual(s, config); });
}

QString q(const std::string& s) {
    return QString::fromStdString(s);
}

}  // namespace

void set_backdrop_hooks(BackdropHooks h) {
    hooks() = std::move(h);
}

const BackdropHooks& backdrop_hooks() {
    return hooks();
}

std::vector<RotationOption> rotation_options(std::size_t favorites,
                                             const std::vector<RotationFolder>& folders) {
    std::vector<RotationOption> out;
    out.push_back({RotationOption::Kind::All, {}, i18n::tr("milkdrop-rotation-all"), {}});
    out.push_back({RotationOption::Kind::Favorites,
                   {},
                   i18n::tr("milkdrop-rotation-favorites", {{"count", double(favorites)}}),
                   "icons/star.svg"});
    for (const auto& f : folders)
        out.push_back({RotationOption::Kind::Folder, f.path, f.label, f.icon});
    return out;
}

std::optional<std::size_t> current_rotation(const std::vector<RotationOption>& options,
                                            const core::BackdropVisualConfig& config) {
    if (options.empty()) return std::nullopt;
    for (std::size_t i = 0; i < options.size(); ++i) {
        const auto& o = options[i];
        if (config.favorites_only) {
            if (o.kind == RotationOption::Kind::Favorites) return i;
        } else if (!config.rotation_folder) {
            if (o.kind == RotationOption::Kind::All) return i;
        } else if (o.kind == RotationOption::Kind::Folder && o.path == *config.rotation_folder) {
            return i;
        }
    }
    // A folder no longer offered: shown as the first entry, kept as stored.
    return 0;
}

void apply_backdrop_config_now(const core::BackdropVisualConfig& config) {
    ++backdrop_generation();  // a waiting tuning save would write an older copy
    make_live(config);
    store(config);
}

void apply_backdrop_config(const core::BackdropVisualConfig& config) {
    make_live(config);
    const std::uint64_t generation = ++backdrop_generation();
    after_save_delay([generation, config] {
        if (generation == backdrop_generation()) store(config);
    });
}

void set_backdrop_rotation(const RotationOption& option) {
    core::BackdropVisualConfig config = core::backdrop_visual_config();
    switch (option.kind) {
        case RotationOption::Kind::All:
            config.rotation_folder.reset();
            config.favorites_only = false;
            break;
        case RotationOption::Kind::Favorites: config.favorites_only = true; break;
        case RotationOption::Kind::Folder:
            config.rotation_folder = option.path;
            config.favorites_only = false;
            break;
    }
    apply_backdrop_config_now(config);
}

void toggle_backdrop_favorite() {
    if (!hooks().current_preset) return;
    const auto preset = hooks().current_preset();
    if (!preset) return;
    core::set_milkdrop_favorite(*preset, !core::is_milkdrop_favorite(*preset));
}

void backdrop_rotation_rows(SettingsWindow&, panel_api::SectionBuilder& b, PageOut& out) {
    if (auto* row = b.add(Kind::Custom, "settings-appearance-milkdrop-rotation",
                          {"rotation", "favorites", "folder", "presets", "shuffle"})) {
        const auto folders =
            hooks().rotation_folders ? hooks().rotation_folders() : std::vector<RotationFolder>{};
        auto options = rotation_options(core::milkdrop_favorites().size(), folders);
        const auto current = current_rotation(options, core::backdrop_visual_config());
        QVariantList menu;
        for (std::size_t i = 0; i < options.size(); ++i)
            menu.push_back(QVariantMap{{QStringLiteral("id"), QString::number(i)},
                                       {QStringLiteral("label"), q(options[i].label)},
                                       {QStringLiteral("icon"), q(options[i].icon)},
                                       {QStringLiteral("enabled"), true},
                                       {QStringLiteral("checked"), current == i}});
        const QVariantMap select{{QStringLiteral("id"), QStringLiteral("select")},
                                 {QStringLiteral("label"), QString()},
                                 {QStringLiteral("icon"), QString()},
                                 {QStringLiteral("enabled"), true},
                                 {QStringLiteral("menu"), menu}};
        element(out, row, "select",
                {{QStringLiteral("selectId"), QStringLiteral("milkdrop-backdrop-rotation")},
                 {QStringLiteral("current"), current ? q(options[*current].label) : QString()},
                 {QStringLiteral("enabled"), true},
                 {QStringLiteral("buttons"), QVariantList{select}}});
        out.actions[row->id] = [options = std::move(options)](const std::string& id) {
            if (id.empty() || id.find_first_not_of("0123456789") != std::string::npos) return;
            const std::size_t i = std::stoul(id);
            if (i < options.size()) set_backdrop_rotation(options[i]);
        };
    }
    if (auto* row = b.add(Kind::Custom, "settings-appearance-milkdrop-preset",
                          {"preset", "favorite", "star"})) {
        const auto preset = hooks().current_preset ? hooks().current_preset() : std::nullopt;
        const bool favorite = preset && core::is_milkdrop_favorite(*preset);
        element(
            out, row, "value",
            {{QStringLiteral("value"),
              preset ? q(preset->stem().string()) : q(i18n::tr("milkdrop-no-preset"))},
             {QStringLiteral("buttons"),
              QVariantList{element_button(
                  "favorite", favorite ? "milkdrop-unfavorite" : "milkdrop-favorite",
                  favorite ? "icons/star-filled.svg" : "icons/star.svg", preset.has_value())}}});
        out.actions[row->id] = [](const std::string& id) {
            if (id == "favorite") toggle_backdrop_favorite();
        };
    }
}

}  // namespace zyv::settings_window
