/*
 * Lists the fields each wall's configuration is saved with, as one table per type. Shared runs of
 * keys come from small templates, which work on a record whose members carry the expected names; a
 * wall's own keys are pushed between them. Each table is built on the first call to its fields()
 * and returned by reference from then on.
 */
#include "panels/grid/grid_config.h"

#include <cmath>

namespace zyv::panels::grid {

namespace {

// A float that is not finite would be written as null, which no reader takes:
// leave the key out and the reader's default stands in.
template <class R>
core::Field<R> finite_field(std::string_view key, float R::*member) {
    // The test catches NaN and both infinities; zero and negative sizes are written as they are.
    // The lambda copies the member pointer, since it outlives this call inside the table.
    return core::field(key, member,
                       {.omit_if = [member](const R& r) { return !std::isfinite(r.*member); }});
}

template <class R>
core::Field<R> scroll_field() {
    return core::field("scroll", &R::scroll, {.omit = core::Omit::WhenEmpty});
}

// The runs of keys every wall writes, each in its place in the wall's order.
template <class R>
void add_query(core::Fields<R>& f) {
    f.push_back(core::field("query", &R::query));
    f.push_back(core::field("search", &R::search));
    f.push_back(core::field("query_source", &R::query_source));
}

template <class R>
void add_letters(core::Fields<R>& f) {
    add_letter_rail(f);
    f.push_back(finite_field("tile", &R::tile));
}

template <class R>
void add_shape_and_labels(core::Fields<R>& f) {
    f.push_back(finite_field("rounding", &R::rounding));
    f.push_back(finite_field("gap", &R::gap));
    f.push_back(core::field("labels", &R::labels));
    f.push_back(core::field("label_align", &R::label_align));
}

}  // namespace

const core::Fields<GridConfig>& GridConfig::fields() {
    using R = GridConfig;
    using core::field;
    // The static is initialised once, even with several threads calling, and lives to the end of
    // the program, so callers may keep the reference. The order of the pushes is the order of the
    // table.
    static const core::Fields<R> f = [] {
        core::Fields<R> f;
        add_query(f);
        f.push_back(field("vertical", &R::vertical));
        f.push_back(field("sort", &R::sort));
        add_letters(f);
        add_playing_focus(f);
        add_shape_and_labels(f);
        // The braced list needs one common type, which holds because a field's type depends on the
        // record and not on the member. The loop copies each entry, as the elements of such a list
        // are const.
        for (auto& x : {field("label_artist", &R::label_artist), field("label_genre", &R::label_genre),
                        field("label_year", &R::label_year), field("label_added", &R::label_added),
                        field("label_last_played", &R::label_last_played),
                        field("label_duration", &R::label_duration),
                        field("label_tracks", &R::label_tracks), scroll_field<R>()})
            f.push_back(x);
        return f;
    }();
    return f;
}

const core::Fields<ArtistGridConfig>& ArtistGridConfig::fields() {
    using R = ArtistGridConfig;
    using core::field;
    static const core::Fields<R> f = [] {
        core::Fields<R> f;
        add_query(f);
        f.push_back(field("group", &R::group));
        f.push_back(field("vertical", &R::vertical));
        add_letters(f);
        f.push_back(field("pick_filters", &R::pick_filters));
        f.push_back(field("portraits", &R::portraits));
        add_playing_focus(f);
        add_shape_and_labels(f);
        f.push_back(field("counts", &R::counts));
        f.push_back(scroll_field<R>());
        return f;
    }();
    return f;
}

const core::Fields<GenreGridConfig>& GenreGridConfig::fields() {
    using R = GenreGridConfig;
    using core::field;
    static const core::Fields<R> f = [] {
        core::Fields<R> f;
        add_query(f);
        f.push_back(field("vertical", &R::vertical));
        add_letters(f);
        f.push_back(field("pick_filters", &R::pick_filters));
        add_playing_focus(f);
        // Here face comes after the playing-focus keys, while the artist wall puts portraits
        // before them; splitting the shared keys into several runs leaves room for such
        // differences.
        f.push_back(field("face", &R::face));
        add_shape_and_labels(f);
        f.push_back(field("counts", &R::counts));
        f.push_back(scroll_field<R>());
        return f;
    }();
    return f;
}

}  // namespace zyv::panels::grid
