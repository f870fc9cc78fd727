#pragma once
// What a visualizer panel offers the canvas item that draws it: a render
// step (the frame's decisions, reading the player and the feed), a paint
// of the last render, whether it still moves, a press and, for canvases
// that drag things, the moves and the release after it. The panel also
// has a `wake()` signal: something it shows may have changed. It draws in
// the colours its canvas hands it: those of the panel's own scope, which
// may differ from the window's and the global ones. UI thread.

#include "design/palette.h"
#include "design/state/token_access.h"

class QPainter;

namespace zyv::panels {

class VizCanvas {
public:
    virtual ~VizCanvas() = default;
    /// The colours as the accessors give them where the canvas sits, and as
    /// the palette in force there stores them (no translucency), given
    /// before each render; until then the global palette.
    void set_palette(const design::Palette& palette, const design::Palette& stored) {
        if (palette == palette_ && stored == stored_) return;
        palette_ = palette;
        stored_ = stored;
        palette_moved();
    }
    const design::Palette& palette() const { return palette_; }
    const design::Palette& stored_palette() const { return stored_; }
    /// The canvas's size, given before each render.
    virtual void set_canvas_size(float width, float height) {
        (void)width;
        (void)height;
    }
    /// Device pixels per canvas pixel of the window showing it, given before
    /// each render, for canvases that make pictures of their own size.
    virtual void set_device_ratio(float ratio) { (void)ratio; }
    virtual void render() = 0;
    /// Paints the last render into a canvas of that size at the origin.
    virtual void paint(QPainter& painter, float width, float height) = 0;
    /// Whether the item should ask its window for another frame.
    virtual bool wants_frames() const = 0;
    /// A primary press at x px from the canvas's left.
    virtual void press(float) {}
    /// A primary press at (x, y) px from the canvas's top-left, the moves
    /// while it is held and its release. A press alone is `press(x)`.
    virtual void pointer_down(float x, float y) {
        (void)y;
        press(x);
    }
    virtual void pointer_move(float, float) {}
    virtual void pointer_up() {}
    /// Whether the canvas shows its own cursor (something can be dragged).
    virtual bool own_cursor() const { return false; }

protected:
    /// The palette handed in differs from the one before.
    virtual void palette_moved() {}

private:
    design::Palette palette_ = design::current_palette(design::DrawContext{});
    design::Palette stored_ = palette_;
};

}  // namespace zyv::panels
