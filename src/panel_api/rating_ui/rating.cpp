/*
 * Plain functions turn a rating into stars, slots, segments and click values; the controller feeds
 * them its own state and sends the result of a press to a target. The hover preview is one record
 * for the process, and controllers register in a hub so that a moved preview makes them all emit
 * `changed`. A press does not itself alter rating_: the new value shows once set_rating delivers
 * it.
 */
#include "panel_api/rating_ui/rating.h"

#include <QQuickWindow>

#include "core/store/live_settings.h"
#include "library/tags/edit_values.h"

namespace zyv::panel_api {

namespace {

RatingHover& hover_record() {
    static RatingHover h;
    return h;
}

/// Tells every control that the preview moved; controls with another key
/// read a count of 0 and stay as they were.
class HoverHub : public QObject {
public:
    static HoverHub& get() {
        // Allocated and not deleted, so a controller destroyed late at exit can still take itself
        // off the list.
        static auto* hub = new HoverHub;
        return *hub;
    }
    std::vector<QPointer<RatingController>> controls;
    void notify() {
        // The pointers are weak; those gone null are dropped before the calls.
        std::erase_if(controls, [](const QPointer<RatingController>& c) { return !c; });
        for (auto& c : controls) QMetaObject::invokeMethod(c, "changed");
    }
};

void redraw(QQuickWindow* window) {
    HoverHub::get().notify();
    // Without a window the controllers are still told; only the repaint request is left out.
    if (window) window->update();
}

}  // namespace

std::uint8_t rating_hover_count(std::uint64_t key) {
    const RatingHover& h = hover_record();
    return h.key == key ? h.count : 0;
}

void set_rating_hover(std::uint64_t key, std::uint8_t count, QQuickWindow* window) {
    RatingHover& h = hover_record();
    if (h.key == key && h.count == count) return;
    h = {key, count};
    redraw(window);
}

void clear_rating_hover(std::uint64_t key, QQuickWindow* window) {
    RatingHover& h = hover_record();
    // The pointer may have entered another control already, which then owns the record. With key 7
    // stored, a late clear for key 3 must leave that preview alone.
    if (h.key != key) return;
    h.count = 0;
    redraw(window);
}

RatingHover rating_hover() {
    return hover_record();
}

void TextFieldTarget::apply(std::uint8_t value) {
    if (set_text_) set_text_(value == 0 ? std::string() : library::tenths_to_string(value));
}

void TrackTarget::apply(std::uint8_t value) {
    if (library_ && track_) library_->catalog_set_rating(*track_, value);
}

std::uint8_t rating_stars(std::uint8_t rating) {
    // Rounds to the nearest star: 69 gives 79 / 20 = 3, 70 gives 4.
    return std::uint8_t((int(rating) + 10) / 20);
}

StarSlot star_slot(int i, std::uint8_t rating, std::uint8_t hover, bool dots) {
    // The preview wins over the rating. For rating 60 and hover 2, slots 1 and 2 are Preview, 3 is
    // Filled, and 4 and 5 are Dot or Outline by the flag.
    if (i <= hover) return StarSlot::Preview;
    const int stars = rating_stars(rating);
    if (dots && i > stars) return StarSlot::Dot;
    if (i <= stars) return StarSlot::Filled;
    return StarSlot::Outline;
}

std::uint8_t star_click_value(int i, std::uint8_t rating) {
    const int v = 20 * i;
    // Only the exact value clears. At 80 star 4 writes 0, but at 73, which also shows four stars,
    // it writes 80.
    return v == rating ? 0 : std::uint8_t(v);
}

std::uint8_t segment_click_value(int k, std::uint8_t rating) {
    const int v = 5 * k;
    return v == rating ? 0 : std::uint8_t(v);
}

bool segment_filled(int k, std::uint8_t rating) {
    // A segment fills when its whole step is reached: 73 fills 1 to 14, as 15 needs 75.
    return rating >= 5 * k;
}

std::string rating_label_text(std::uint8_t rating) {
    return rating == 0 ? std::string("-") : library::tenths_to_string(rating);
}

RatingController::RatingController(QObject* parent) : QObject(parent) {
    HoverHub::get().controls.emplace_back(this);
}

RatingController::~RatingController() {
    // Leaves the hub first, because the clear below notifies the listed controllers and this one
    // is already being destroyed.
    std::erase_if(HoverHub::get().controls,
                  [this](const QPointer<RatingController>& c) { return !c || c == this; });
    if (previewing_) clear_rating_hover(key_, nullptr);
}

void RatingController::set_key(std::uint64_t key) {
    if (key == key_) return;
    // Must run while key_ is still the old key; after the switch the clear would miss the record
    // and the old preview would stay lit.
    if (previewing_) clear_rating_hover(key_, nullptr);
    previewing_ = false;
    key_ = key;
    Q_EMIT changed();
}

void RatingController::set_rating(int rating) {
    // The clamp keeps the later casts of rating_ to eight bits lossless.
    rating = std::clamp(rating, 0, 100);
    if (rating == rating_) return;
    rating_ = rating;
    Q_EMIT changed();
}

int RatingController::look() const {
    return core::rating_style() == core::RatingStyle::numeric ? 1 : 0;
}

void RatingController::set_library(services::Library* library) {
    if (library == library_) return;
    library_ = library;
    Q_EMIT changed();
}

void RatingController::set_track_id(qlonglong id) {
    std::optional<services::TrackId> next;
    // A negative id means no track; track_id() reports that as -1.
    if (id >= 0) next = id;
    if (next == track_) return;
    track_ = next;
    Q_EMIT changed();
}

int RatingController::slotKind(int i) const {
    return int(star_slot(i, std::uint8_t(rating_), rating_hover_count(key_), core::rating_dots()));
}

void RatingController::pointerOver(int i, QQuickWindow* window) {
    previewing_ = true;
    set_rating_hover(key_, std::uint8_t(i), window);
}

void RatingController::pointerLeft(QQuickWindow* window) {
    previewing_ = false;
    clear_rating_hover(key_, window);
}

void RatingController::write(std::uint8_t value) {
    // A target that was set wins; otherwise one is built for this click from the library and track
    // held now.
    if (target_) {
        target_->apply(value);
        return;
    }
    TrackTarget(library_, track_).apply(value);
}

void RatingController::pressStar(int i) {
    write(star_click_value(i, std::uint8_t(rating_)));
}

void RatingController::pressSegment(int k) {
    write(segment_click_value(k, std::uint8_t(rating_)));
}

}  // namespace zyv::panel_api
