#pragma once
// The rating control: five stars or a label beside twenty segments, by the
// live rating style. A click sets the rating and a click on the value the
// track already has clears it; in the star look the stars up to the one under
// the pointer light up. The one hover record of the process says which
// control previews. Ratings are 0..100, 0 meaning unrated. UI thread.

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QPointer>
#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "services/catalogue/library.h"

#include <QQuickWindow>

namespace zyv::panel_api {

/// The hover preview: which control (by key) lights how many stars.
struct RatingHover {
    std::uint64_t key = 0;
    std::uint8_t count = 0;
};
/// The stars the control `key` previews: the stored count for its key, else 0.
std::uint8_t rating_hover_count(std::uint64_t key);
/// Stores the pair unless it is stored already; then the window redraws.
void set_rating_hover(std::uint64_t key, std::uint8_t count, QQuickWindow* window);
/// Puts the count to 0 when `key` is the stored one; the key stays.
void clear_rating_hover(std::uint64_t key, QQuickWindow* window);
/// The record as it is (tests).
RatingHover rating_hover();

/// Where a click writes.
class RatingTarget {
public:
    virtual ~RatingTarget() = default;
    virtual void apply(std::uint8_t value) = 0;
};

/// A text field holding the rating in tenths ("7.5"); 0 empties it.
class TextFieldTarget final : public RatingTarget {
public:
    explicit TextFieldTarget(std::function<void(std::string)> set_text)
        : set_text_(std::move(set_text)) {}
    void apply(std::uint8_t value) override;

private:
    std::function<void(std::string)> set_text_;
};

/// A library track: the catalogue stores the rating; without a track id
/// nothing is written.
class TrackTarget final : public RatingTarget {
public:
    TrackTarget(QPointer<services::Library> library, std::optional<services::TrackId> track)
        : library_(std::move(library)), track_(track) {}
    void apply(std::uint8_t value) override;

private:
    QPointer<services::Library> library_;
    std::optional<services::TrackId> track_;
};

/// What one star slot shows.
enum class StarSlot : std::uint8_t { Preview = 0, Dot = 1, Filled = 2, Outline = 3 };
/// Filled stars of a rating: (rating + 10) / 20, no halves.
std::uint8_t rating_stars(std::uint8_t rating);
/// Slot `i` (1..5) for a rating, the preview count and the dots flag.
StarSlot star_slot(int i, std::uint8_t rating, std::uint8_t hover, bool dots);
/// The value a click on star `i` (1..5) or segment `k` (1..20) writes.
std::uint8_t star_click_value(int i, std::uint8_t rating);
std::uint8_t segment_click_value(int k, std::uint8_t rating);
/// Segment `k` (1..20) is filled while rating >= 5 k.
bool segment_filled(int k, std::uint8_t rating);
/// "-" for 0, else the rating in tenths ("7.3").
std::string rating_label_text(std::uint8_t rating);

/// One rating control as QML draws it (RatingControl.qml): the look in
/// force, what each slot shows and where presses go.
class RatingController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(qulonglong key READ key WRITE set_key NOTIFY changed)
    Q_PROPERTY(int rating READ rating WRITE set_rating NOTIFY changed)
    /// 0 stars, 1 numeric; read from the live setting on every change.
    Q_PROPERTY(int look READ look NOTIFY changed)
    Q_PROPERTY(QString label READ label NOTIFY changed)
    /// The catalogue and track a click writes to (a track target).
    Q_PROPERTY(zyv::services::Library* library READ library WRITE set_library NOTIFY changed)
    Q_PROPERTY(qlonglong trackId READ track_id WRITE set_track_id NOTIFY changed)
public:
    explicit RatingController(QObject* parent = nullptr);
    ~RatingController() override;

    std::uint64_t key() const { return key_; }
    void set_key(std::uint64_t key);
    int rating() const { return rating_; }
    void set_rating(int rating);
    int look() const;
    QString label() const { return QString::fromStdString(rating_label_text(rating_)); }
    services::Library* library() const { return library_; }
    void set_library(services::Library* library);
    qlonglong track_id() const { return track_ ? *track_ : -1; }
    void set_track_id(qlonglong id);

    /// Replaces the target built from `library` and `trackId`.
    void set_target(std::shared_ptr<RatingTarget> target) { target_ = std::move(target); }

    /// StarSlot of slot `i` (1..5) now.
    Q_INVOKABLE int slotKind(int i) const;
    Q_INVOKABLE bool segmentFilled(int k) const { return segment_filled(k, std::uint8_t(rating_)); }
    Q_INVOKABLE void pointerOver(int i, QQuickWindow* window);
    Q_INVOKABLE void pointerLeft(QQuickWindow* window);
    Q_INVOKABLE void pressStar(int i);
    Q_INVOKABLE void pressSegment(int k);

Q_SIGNALS:
    void changed();

private:
    void write(std::uint8_t value);
    std::uint64_t key_ = 0;
    int rating_ = 0;
    QPointer<services::Library> library_;
    std::optional<services::TrackId> track_;
    std::shared_ptr<RatingTarget> target_;
    // Set while this control holds the preview: a control that goes, or is
    // reused for another track, under the pointer gets no leave to clear it.
    bool previewing_ = false;
};

}  // namespace zyv::panel_api
