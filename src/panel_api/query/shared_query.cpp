/*
 * Holds the text and the filter behind setters that compare before they store, so `changed` comes
 * once for a real difference and not at all for a repeat. Toggles, clears and panel releases work
 * out a new value and hand it to those setters. The panel counts decide when a value is dropped,
 * so an add needs one matching release.
 */
#include "panel_api/query/shared_query.h"

#include "library/projection/query_terms.h"
#include "library/unicode_text.h"

namespace zyv::panel_api::query {

// Starts with an empty filter, not a null handle: the methods below dereference filter_ without a
// check.
SharedQuery::SharedQuery(QObject* parent)
    : QObject(parent), filter_(std::make_shared<const library::FilterSet>()) {}

bool SharedQuery::has_values() const {
    return !library::filter_fields_empty(*filter_);
}

void SharedQuery::set_text(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    Q_EMIT changed();
}

void SharedQuery::set_filter(library::FilterSet filter) {
    // FilterSet's equality is the one wanted: groups and values in order,
    // ids compared as sets.
    if (filter == *filter_) return;
    filter_ = std::make_shared<const library::FilterSet>(std::move(filter));
    Q_EMIT changed();
}

void SharedQuery::toggle_filter_value(library::FilterField field, std::string_view value) {
    // Edits a copy, as the stored set is const and may be held by running jobs.
    library::FilterSet next = *filter_;
    library::toggle_filter_value(next, field, value);
    set_filter(std::move(next));
}

void SharedQuery::toggleFilterValue(int field, const QString& value) {
    // The range is checked before the cast, so a number from QML outside the enum's span up to
    // Comment is ignored.
    if (field < 0 || field > int(library::FilterField::Comment)) return;
    toggle_filter_value(library::FilterField(field), value.toStdString());
}

void SharedQuery::toggle_query_term(std::string_view field_name, std::string_view value) {
    set_text(toggle_term_in_text(text_, zyv::library::field_query(field_name, value)));
}

void SharedQuery::clear_filter() {
    set_filter(library::FilterSet{});
}

void SharedQuery::release_search_panel() {
    // The count is unsigned, so a release at zero would wrap round to a huge number.
    if (search_panels_ == 0) return;
    if (--search_panels_ == 0) set_text({});
}

void SharedQuery::release_filter_panel(std::span<const library::FilterField> shown) {
    if (filter_panels_ == 0) return;
    if (--filter_panels_ > 0) return;
    // All shown fields are cleared on one copy, so readers get a single `changed`, and none when
    // those fields were empty already.
    library::FilterSet next = *filter_;
    for (auto field : shown) library::clear_filter_column(next, field);
    set_filter(std::move(next));
}

std::string toggle_term_in_text(std::string_view text, std::string_view term) {
    // With the text "a  b  c" and the term "b", the parts trim to "a" and "c" and the result is "a
    // c".
    const std::size_t p = text.find(term);
    if (p != std::string_view::npos) {
        const std::string_view before = library::trim_end_unicode(text.substr(0, p));
        const std::string_view after = library::trim_start_unicode(text.substr(p + term.size()));
        if (before.empty()) return std::string(after);
        if (after.empty()) return std::string(before);
        std::string out(before);
        out.append(" ").append(after);
        return out;
    }
    const std::string_view head = library::trim_end_unicode(text);
    if (head.empty()) return std::string(term);
    std::string out(head);
    out.append(" ").append(term);
    return out;
}

}  // namespace zyv::panel_api::query
