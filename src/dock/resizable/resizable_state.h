#pragma once
// The sizes of one split's children and all their arithmetic: inserting,
// removing, moving and replacing a child, dragging a seam, and fitting the
// sizes into the room the split gets. Lengths are logical pixels along the
// split's axis. `requested_sizes` carries the proportions the user chose;
// the fit never changes them, so they survive a window shrinking and
// growing again. UI thread.

#include <QObject>

#include <optional>
#include <vector>

#include "dock/geometry.h"

namespace zyv::dock {

struct ResizableSlot {
    std::optional<float> size;
    float min_length = kMinLength;
    float max_length = kNoLimit;
    Rect bounds;  // as last laid out; zero until measured
    friend bool operator==(const ResizableSlot&, const ResizableSlot&) = default;
};

class ResizableState final : public QObject {
    Q_OBJECT
public:
    ResizableState() = default;

    const std::vector<ResizableSlot>& slots() const { return slots_; }
    const std::vector<std::optional<float>>& requested_sizes() const { return requested_; }
    const std::vector<float>& sizes() const { return sizes_; }
    const Rect& bounds() const { return bounds_; }
    Axis axis() const { return axis_; }
    std::optional<std::size_t> resizing_index() const { return resizing_index_; }
    void set_resizing_index(std::optional<std::size_t> index) { resizing_index_ = index; }

    /// A new child at `index` (appended when none), asking for `size` (40 when
    /// none); the others are scaled into the room that is left.
    void insert_panel(std::optional<float> size, std::optional<std::size_t> index);
    /// A new child beside the one at `index` (before it or after it) that
    /// takes half of that child's length, so a drop lands as its preview
    /// showed; the other children keep theirs. False, unchanged, when that
    /// child has no length yet.
    bool split_panel(std::size_t index, bool before);
    /// `index` must be a child index.
    void remove_panel(std::size_t index);
    void move_panel(std::size_t from, std::size_t to);
    /// The child keeps its current size.
    void replace_panel(std::size_t index, ResizableSlot slot);
    void clear();

    /// The drawing's child count, every frame: missing children get default
    /// entries, surplus ones are cut.
    void sync_panels_count(Axis axis, std::size_t count);
    /// Where a child was laid out and the range it allows; its first
    /// measurement becomes its requested size.
    void update_panel_bounds(std::size_t index, Rect bounds, float min_length, float max_length);
    /// The room the whole group was laid out in; refits when its length
    /// along the axis changed.
    void set_container_bounds(Rect bounds);
    /// A seam drag: `size` is the wanted length of the child at `index`,
    /// which moves the seam after it by what both sides can give.
    void resize_panel(std::size_t index, float size);
    /// Fits the sizes into the container's length, keeping the requested
    /// proportions within every child's range.
    void adjust_to_container_size();
    /// Ends a seam drag.
    void finish_resizing();

Q_SIGNALS:
    void changed();
    void resize_finished();

private:
    float container_length() const { return along(axis_, bounds_); }

    std::optional<std::size_t> resizing_index_;
    std::vector<ResizableSlot> slots_;
    std::vector<std::optional<float>> requested_;
    std::vector<float> sizes_;
    Rect bounds_;
    Axis axis_ = Axis::horizontal;
};

}  // namespace zyv::dock
