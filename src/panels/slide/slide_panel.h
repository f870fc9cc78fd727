#pragma once
// The slide panel (kind "slide"): its children one at a time, sliding
// sideways over 0.35 s between them; edge buttons, a dot strip that takes
// clicks, drags and the wheel, and its own menu. The displayed position is
// computed on the panel's clock at each frame; only the at most two slides
// within one width of it are drawn. UI thread.

#include "panels/composite/bounds_cell.h"
#include "panels/composite/container.h"
#include "panels/slide/slide_config.h"

namespace zyv::panels::slide {

using composite::PanelPtr;

enum class DragPhase : std::uint8_t { idle, pressed, moved };

struct SlideDrag {
    float start_fraction = 0;
    float start_position = 0;
    float position = 0;
    DragPhase phase = DragPhase::idle;
};

/// Where slide `i` is drawn for the displayed position `p`: its left edge
/// in panel widths, or none when it is a full width or more away.
std::optional<float> slide_page_left(std::size_t i, float p);

class SlidePanel : public composite::ContainerPanel<SlideConfig> {
    Q_OBJECT
    Q_PROPERTY(int count READ count NOTIFY drawn)
    Q_PROPERTY(int active READ active_index NOTIFY drawn)
    /// The two places a frame draws: a slide index (-1: none) and its left
    /// edge in panel widths.
    Q_PROPERTY(int pageA READ page_a NOTIFY drawn)
    Q_PROPERTY(qreal pageALeft READ page_a_left NOTIFY drawn)
    Q_PROPERTY(int pageB READ page_b NOTIFY drawn)
    Q_PROPERTY(qreal pageBLeft READ page_b_left NOTIFY drawn)
    Q_PROPERTY(bool animating READ animating NOTIFY drawn)
    Q_PROPERTY(bool dragging READ strip_pressed NOTIFY drawn)
    Q_PROPERTY(bool showControls READ show_controls NOTIFY drawn)
    Q_PROPERTY(bool covered READ covered NOTIFY drawn)
    Q_PROPERTY(int nestLevel READ nest_level NOTIFY drawn)
    Q_PROPERTY(QObject* menus READ menus CONSTANT)
public:
    SlidePanel(SlideConfig config, composite::ContainerEnv env, std::vector<PanelPtr> children);
    panel_api::Menu popup_menu(panel_api::Menu menu, panel_api::WindowId window) override;

    std::size_t active() const { return std::size_t(config().active); }
    int active_index() const { return int(config().active); }
    int count() const { return int(places().size()); }
    const SlideDrag& drag() const { return drag_; }
    float wheel_accum() const { return wheel_accum_; }
    /// The position the slides stand at now, in slides.
    float displayed_position() const;
    /// Whether a transition still runs (a frame is wanted).
    bool animating() const;
    bool strip_pressed() const { return drag_.phase != DragPhase::idle; }
    int page_a() const { return pages_[0].slot; }
    qreal page_a_left() const { return pages_[0].left; }
    int page_b() const { return pages_[1].slot; }
    qreal page_b_left() const { return pages_[1].left; }

    void go_to_slide(std::size_t index);
    void previous();
    void next();
    void add_slide(PanelPtr panel);
    void remove_slide(std::size_t index);
    void replace_slide(std::size_t index, PanelPtr panel);
    void move_slide_left(std::size_t index);
    void move_slide_right(std::size_t index);
    /// A wheel turn over the dot strip; a pixel delta counts pixels / 20.
    void wheel(float dx, float dy, bool pixels);
    /// The strip's bounds in window coordinates, recorded at every layout.
    void record_strip(composite::CellRect rect);
    void strip_press(composite::CellPoint at);
    void strip_move(composite::CellPoint at);
    void strip_release();

    // Container
    composite::MoveAxis move_axis() const override { return composite::MoveAxis::horizontal; }
    void move_back(std::size_t index) override { move_slide_left(index); }
    void move_forward(std::size_t index) override { move_slide_right(index); }
    void remove_child(std::size_t index) override { remove_slide(index); }
    void put_child(std::optional<std::size_t> index, PanelPtr panel) override;
    void bring_forward(std::size_t index) override { go_to_slide(index); }

    /// The frame clock: positions again; the view drives it while animating.
    Q_INVOKABLE void tick();
    Q_INVOKABLE void goTo(int index) { go_to_slide(index < 0 ? 0 : std::size_t(index)); }
    Q_INVOKABLE void goPrevious() { previous(); }
    Q_INVOKABLE void goNext() { next(); }
    Q_INVOKABLE void wheelTurned(qreal dx, qreal dy, bool pixels) {
        wheel(float(dx), float(dy), pixels);
    }
    Q_INVOKABLE void recordStrip(qreal x, qreal y, qreal w, qreal h) {
        record_strip({float(x), float(y), float(w), float(h)});
    }
    Q_INVOKABLE void stripPressed(qreal x, qreal y) { strip_press({float(x), float(y)}); }
    Q_INVOKABLE void stripMoved(qreal x, qreal y) { strip_move({float(x), float(y)}); }
    Q_INVOKABLE void stripReleased() { strip_release(); }
    Q_INVOKABLE void openMenu(const QString& which, qreal x, qreal y);
    Q_INVOKABLE void refreshFlags();

protected:
    void refresh_controls() override { Q_EMIT drawn(); }

Q_SIGNALS:
    void drawn();

private:
    struct Page {
        int slot = -1;
        qreal left = 0;
    };
    void set_active_page(std::size_t index) {
        edit_config([&](SlideConfig& c) { c.active = index; });
    }
    void at_rest();
    void place_pages();
    void redraw();

    composite::Instant anim_start_;
    float anim_from_ = 0;
    SlideDrag drag_;
    float wheel_accum_ = 0;
    composite::BoundsCell strip_;
    Page pages_[2];
};

}  // namespace zyv::panels::slide
