/*
 * Builds the rows of settings sections and keeps only those the settings search admits. A
 * SectionBuilder looks texts up through a cache per locale, asks admit whether a row passes, and
 * lets push store it behind any waiting card head; finish or into then hands the section over. The
 * free functions such as slider, toggle and choice fill the row an add call returned and wrap the
 * caller's setter, so that it gets a converted or limited value. The returned pointer leads into
 * the section's row vector, so a row has to be filled before the next one is added.
 */
#include "panel_api/panel_settings/setting_rows.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "design/palette.h"
#include "i18n/locales.h"
#include "i18n/messages.h"
#include "i18n/text_util.h"

namespace zyv::panel_api {

namespace {

// What a row's message gives it in the active locale: label, description and
// the pieces of its keywords attribute. Every render asks again for every row
// of every page a search goes through; the texts change only with the locale.
struct RowMessage {
    // Looked up at the first row that shows it: a message with arguments is
    // formatted by its caller (add_labelled), never here without them.
    std::optional<std::string> label;
    std::optional<std::string> description;
    std::vector<std::string> words;
};

// The reference points into the cache and can die at the next call, which may clear the map.
// Callers therefore finish with one message before they ask for another. Inserting alone is
// harmless, since an unordered_map keeps references to its elements through a rehash.
RowMessage& row_message(const std::string& id) {
    // The largest size_t stands for no locale yet, so the first call takes the branch below and
    // records the real index.
    thread_local std::size_t locale = std::size_t(-1);
    thread_local std::unordered_map<std::string, RowMessage> cache;
    if (const std::size_t now = i18n::current_locale_index(); now != locale) {
        cache.clear();
        locale = now;
    }
    if (auto it = cache.find(id); it != cache.end()) return it->second;
    // A full cache is dropped whole, and before the new entry goes in, so the entry returned below
    // survives.
    if (cache.size() >= 8192) cache.clear();
    RowMessage m{std::nullopt, i18n::try_tr(id + ".description"), {}};
    if (auto words = i18n::try_tr(id + ".keywords")) m.words = panel_kit::split_white_space(*words);
    return cache.emplace(id, std::move(m)).first->second;
}

}  // namespace

// out_ is declared before section_ and is therefore set up first; section_ relies on that when it
// reads out_.title. The id is copied, not moved, because later initialisers test it again.
SectionBuilder::SectionBuilder(const panel_kit::SettingsSearch& search, std::string title_id,
                               std::string icon)
    : out_{title_id,
           title_id.empty() ? std::string() : i18n::tr(title_id),
           std::move(icon),
           {},
           {}},
      section_(title_id.empty() ? panel_kit::section(search, false)
                                : panel_kit::titled_section(search, out_.title)) {}

SectionBuilder SectionBuilder::titled(const panel_kit::SettingsSearch& search, std::string title,
                                      std::string icon) {
    // Worked out while title still holds its text; the next statement moves it away.
    panel_kit::Section section = title.empty() ? panel_kit::section(search, false)
                                               : panel_kit::titled_section(search, title);
    return SectionBuilder(SettingSection{"", std::move(title), std::move(icon), {}, {}}, section);
}

SettingRow new_setting_row(SettingRow::Kind kind) {
    SettingRow row;
    row.kind = kind;
    // Most sliders and every four-sided row measure pixels; one counting
    // things clears the unit.
    if (kind == SettingRow::Kind::Slider || kind == SettingRow::Kind::Sides) row.unit = "px";
    return row;
}

namespace {}  // namespace

SettingRow* SectionBuilder::add_row(SettingRow row, std::string id,
                                    std::vector<std::string> keywords,
                                    const std::vector<std::string>& words) {
    // The message's words join the caller's before the test, so a search can find the row by
    // either.
    keywords.insert(keywords.end(), words.begin(), words.end());
    if (!admit(keywords, row.label, row.description)) return nullptr;
    row.id = std::move(id);
    row.keywords = std::move(keywords);
    push(std::move(row));
    // push may have added a card head too, but the new row is the last one either way.
    return &out_.rows.back();
}

SettingRow* SectionBuilder::add(SettingRow::Kind kind, std::string id,
                                std::vector<std::string> keywords,
                                std::optional<std::string> description_id) {
    SettingRow row = new_setting_row(kind);
    RowMessage& m = row_message(id);
    if (!m.label) m.label = i18n::tr(id);
    row.label = *m.label;
    // A given description is the one shown and the one searched.
    row.description = description_id ? std::optional(i18n::tr(*description_id)) : m.description;
    return add_row(std::move(row), std::move(id), std::move(keywords), m.words);
}

// The message's own keywords are not merged in here, unlike in add. The texts are looked up after
// the test, so a note that is left out costs no lookup.
SettingRow* SectionBuilder::add_note(SettingRow::Kind kind, std::string id,
                                     std::vector<std::string> keywords) {
    // Matched by its fixed words alone: its texts are not searched.
    if (!admit(keywords, {}, std::nullopt)) return nullptr;
    SettingRow row = new_setting_row(kind);
    RowMessage& m = row_message(id);
    if (!m.label) m.label = i18n::tr(id);
    row.label = *m.label;
    row.description = m.description;
    row.id = std::move(id);
    row.keywords = std::move(keywords);
    push(std::move(row));
    return &out_.rows.back();
}

SettingRow* SectionBuilder::add_labelled(SettingRow::Kind kind, std::string id,
                                         const std::string& message_id, std::string label,
                                         std::vector<std::string> keywords) {
    SettingRow row = new_setting_row(kind);
    row.label = std::move(label);
    const RowMessage& m = row_message(message_id);
    row.description = m.description;
    return add_row(std::move(row), std::move(id), std::move(keywords), m.words);
}

SettingRow* SectionBuilder::add(SettingRow::Kind kind, std::string id,
                                std::vector<std::string> keywords, float value,
                                std::function<void(float)> set) {
    // Three arguments pick the overload with the optional description. The setter is stored as it
    // is, without the rounding and clamping that slider adds.
    auto* row = add(kind, std::move(id), std::move(keywords));
    if (!row) return nullptr;
    row->value = value;
    row->set = std::move(set);
    return row;
}

bool SectionBuilder::admit(const std::vector<std::string>& keywords, const std::string& label,
                           const std::optional<std::string>& description) {
    // A matching card head lets the row in without a look at its texts; the row is then counted
    // here, since section_admit is not called.
    if (!card_matches_) return panel_kit::section_admit(section_, keywords, label, description);
    ++section_.rows;
    return true;
}

void SectionBuilder::push(SettingRow row) {
    row.card = card_;
    // A card's head goes before the first of its rows that is shown.
    if (head_) {
        out_.rows.push_back(std::move(*head_));
        // Moving the value out leaves the optional engaged, so without the reset an emptied head
        // would go in again before the card's second row.
        head_.reset();
    }
    out_.rows.push_back(std::move(row));
}

// Replaces a head that is still waiting, so a card with no admitted row leaves nothing behind. The
// head is matched by its keywords and label, not its description, and before it is moved from.
void SectionBuilder::card(std::string key, SettingRow head) {
    head.kind = SettingRow::Kind::CardHead;
    head.card = key;
    card_ = std::move(key);
    card_matches_ =
        panel_kit::row_matches_search(section_, head.keywords, head.label, std::nullopt);
    head_ = std::move(head);
}

// Moves the section out, so the builder is spent afterwards. Header buttons alone do not keep a
// section, and a head still waiting is dropped.
std::optional<SettingSection> SectionBuilder::finish() {
    if (out_.rows.empty()) return std::nullopt;
    return std::move(out_);
}

void SectionBuilder::into(std::vector<SettingSection>& sections) {
    if (auto s = finish()) sections.push_back(std::move(*s));
}

std::vector<SettingSection> present_sections(
    std::initializer_list<std::optional<SettingSection>> parts) {
    std::vector<SettingSection> out;
    // The elements of an initializer_list are const, so each section is copied rather than moved.
    for (const auto& p : parts)
        if (p) out.push_back(*p);
    return out;
}

std::vector<SettingSection> untitled_section(std::optional<std::vector<SettingRow>> rows) {
    std::vector<SettingSection> out;
    if (rows) out.push_back({"", "", "", std::move(*rows), {}});
    return out;
}

void slider(SettingRow* row, float min, float max, float value, std::function<void(float)> set,
            int decimals, float entry_limit) {
    if (!row) return;
    row->min = min;
    row->max = max;
    row->value = value;
    row->decimals = decimals;
    // At least 1, so top cannot fall below max. With min 10, max 20 and a limit of 4, top is 10 +
    // 4 * 10 = 50. min must not exceed max, as std::clamp needs ordered bounds.
    row->entry_limit = std::max(entry_limit, 1.0f);
    // One decimal gives a scale of 10: 2.34 becomes 23.4, then 23, then 2.3. Negative decimals
    // count as 0.
    const float scale = std::pow(10.0f, float(std::max(decimals, 0)));
    const float top = min + row->entry_limit * (max - min);
    // Rounding comes before clamping so that it cannot push a value out of range: in whole units
    // from 0 to 2.5, 2.5 rounds to 3 and is brought back to 2.5.
    row->set = [set = std::move(set), min, top, scale](float v) {
        if (!std::isfinite(v)) return;  // a value that cannot be saved is ignored
        set(std::clamp(std::round(v * scale) / scale, min, top));
    };
}

// add may return null, which choice accepts. The clamp holds what set receives to 0 or 1, while
// mode is shown as given.
void followed_track_row(SectionBuilder& section, int mode, std::function<void(int)> set) {
    choice(section.add(SettingRow::Kind::Choice, "source-track",
                       {"playing", "selected", "selection", "follow"}),
           {{"source-playing", 0}, {"source-selected", 1}}, mode,
           [set = std::move(set)](int v) { set(std::clamp(v, 0, 1)); });
}

void toggle(SettingRow* row, bool value, std::function<void(bool)> set) {
    if (!row) return;
    row->value = value ? 1.f : 0.f;
    row->set = [set = std::move(set)](float v) { set(v != 0); };
}

void choice(SettingRow* row, std::vector<std::pair<std::string, int>> options, int value,
            std::function<void(int)> set) {
    // Leaves before the labels are looked up, so a row the search dropped costs no translation.
    if (!row) return;
    std::vector<SettingChoice> looked_up;
    for (auto& option : options)
        looked_up.push_back({option.first, i18n::tr(option.first), option.second});
    choice_of(row, std::move(looked_up), value, std::move(set));
}

void choice_of(SettingRow* row, std::vector<SettingChoice> options, int value,
               std::function<void(int)> set) {
    if (!row) return;
    row->choices = std::move(options);
    row->value = float(value);
    // Values travel as float, which holds whole numbers exactly up to 16777216; the cast cuts off
    // any fraction.
    row->set = [set = std::move(set)](float v) { set(int(v)); };
}

void colour(SettingRow* row, design::Color shown, std::function<void(const std::string& hex)> set) {
    if (!row) return;
    row->text = design::color_argb_text(shown);
    // The typed text is parsed and written out again, so set receives one spelling whatever form
    // was typed.
    row->set_text = [set = std::move(set)](const std::string& typed) {
        if (auto c = design::parse_hex_color(typed)) set(design::color_hex(*c));
    };
}

void colour_link(SettingRow* row, const std::string& text,
                 std::function<void(const std::string& token)> link) {
    if (!row) return;
    const std::string trimmed(i18n::text::trim(text));
    row->icon = "icons/link.svg";
    row->muted = !design::token_getter(trimmed);
    // Runs at each opening, perhaps long after the caller's text is gone, so it owns a copy of the
    // trimmed name. link is copied into each entry, not moved, so that the menu can be built
    // again.
    row->menu = [trimmed, link = std::move(link)] {
        Menu menu;
        for (const auto& token : design::color_tokens()) {
            const std::string name(token.name);
            MenuEntry entry;
            entry.id = name;
            entry.label = std::string(token.label);
            entry.action = [link, name] { link(name); };
            entry.checked = [on = name == trimmed] { return on; };
            menu.add(std::move(entry));
        }
        return menu;
    };
}

}  // namespace zyv::panel_api
