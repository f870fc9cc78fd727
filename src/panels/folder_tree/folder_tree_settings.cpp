/*
 * Turns the panel's current config into setting rows: each row shows a value read when the
 * sections are built, and its callback hands a change back to a FolderTreePanel method. Each
 * section is filled under the given search and then moved into the result in page order. kind_page
 * is the panel's entry into this builder and ignores the page name it is given.
 */
#include "panels/folder_tree/folder_tree_settings.h"

#include <QPointer>

#include "i18n/messages.h"
#include "panel_api/query/query_options.h"

namespace zyv::panels::folder_tree {

using panel_api::SectionBuilder;
using panel_api::SettingRow;
using Kind = panel_api::SettingRow::Kind;

std::vector<panel_api::SettingSection> folder_tree_settings_sections(
    FolderTreePanel& panel, const panel_kit::SettingsSearch& search) {
    std::vector<panel_api::SettingSection> out;
    const auto& c = panel.config();
    // The callbacks can outlive the panel, so they hold a QPointer and do nothing once it is null.
    QPointer<FolderTreePanel> self(&panel);
    // A row reports the wanted state, while toggle_flag is told only which flag. The comparison
    // bridges the two: "on" for a flag that is already true calls nothing, so a repeated report
    // cannot turn it back off.
    const auto flip = [self](bool FolderTreeConfig::*flag) {
        return [self, flag](bool on) {
            if (self && self->config().*flag != on) self->toggle_flag(flag);
        };
    };
    {
        SectionBuilder s(search, "tracking-title", "icons/locate-fixed.svg");
        library::toggle(
            s.add(Kind::Toggle, "tracking-follow", {}, "folder-tree-follow-description"),
            c.follow_playing, [self](bool on) {
                if (self && self->config().follow_playing != on) self->toggle_follow();
            });
        library::toggle(
            s.add(Kind::Toggle, "tracking-resume", {}, "folder-tree-resume-description"),
            c.resume_playing, flip(&FolderTreeConfig::resume_playing));
        // Smooth movement is offered only while follow or resume is on; with both off the row is
        // left out and its stored value stays untouched.
        if (c.follow_playing || c.resume_playing)
            library::toggle(
                s.add(Kind::Toggle, "tracking-smooth", {}, "folder-tree-smooth-description"),
                c.smooth_follow, flip(&FolderTreeConfig::smooth_follow));
        s.into(out);
    }
    library::query_search_section(
        out, search, c.search, c.query_source,
        [self](bool on) {
            if (self && self->config().search != on) self->toggle_search_box();
        },
        [self](QuerySource v) {
            if (self) self->set_query_source(v);
        });
    // The numbers are cast straight to and from NonMatch, so 0 and 1 must stay its values for dim
    // and hide.
    const std::vector<std::pair<std::string, int>> dim_hide = {{"choice-dim", 0},
                                                               {"choice-hide", 1}};
    {
        SectionBuilder s(search, "content-filter", "icons/funnel.svg");
        library::choice(
            s.add(Kind::Choice, "folder-tree-nonmatch-folders", {"filter", "dim", "hide", "match"}),
            dim_hide, int(c.folders), [self](int v) {
                if (self) self->set_nonmatch_folders(NonMatch(v));
            });
        library::choice(s.add(Kind::Choice, "folder-tree-nonmatch-songs",
                              {"filter", "dim", "hide", "match", "tracks"}),
                        dim_hide, int(c.songs), [self](int v) {
                            if (self) self->set_nonmatch_songs(NonMatch(v));
                        });
        s.into(out);
    }
    {
        SectionBuilder s(search, "", "");
        // As with dim_hide, 0 to 3 are cast to TreeCover and must keep matching its values.
        library::choice(
            s.add(Kind::Choice, "folder-tree-cover-art", {"cover", "folders", "songs", "both"}),
            {{"shader-pick-none", 0},
             {"folder-tree-cover-folders", 1},
             {"folder-tree-cover-songs", 2},
             {"choice-both", 3}},
            int(c.cover), [self](int v) {
                if (self) self->set_cover(TreeCover(v));
            });
        library::toggle(
            s.add(Kind::Toggle, "library-stripes", {}, "folder-tree-stripes-description"),
            c.stripes, flip(&FolderTreeConfig::stripes));
        s.into(out);
    }
    return out;
}

std::vector<panel_api::SettingSection> FolderTreePanel::kind_page(
    std::string_view, const panel_kit::SettingsSearch& search) {
    return folder_tree_settings_sections(*this, search);
}

}  // namespace zyv::panels::folder_tree
