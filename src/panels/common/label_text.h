#pragma once
// Short labels a visualizer paints on every frame (a meter's dB marks, a
// ruler's frequencies). Laying a string out on each frame allocates several
// times per label; these are laid out once, when the font or the text
// changes, and drawn as static text where a drawText into a box of the same
// size would put them. UI thread.

#include <QFont>
#include <QPen>
#include <QStaticText>
#include <QString>

class QPainter;

namespace zyv::panels {

/// The application font at a pixel size and its line height; `follow`
/// says whether either changed since the last call (labels made with the
/// old font are then due again).
class LabelFont {
public:
    bool follow(int pixel_size);
    const QFont& font() const { return font_; }
    float line_height() const { return line_height_; }
    /// Sets the painter's font to this one and its pen to `colour` (a pen
    /// kept while the colour stays, as making one allocates).
    void apply(QPainter& painter, const QColor& colour);

private:
    QFont base_, font_;
    QPen pen_;
    int pixel_size_ = 0;
    float line_height_ = 0;
};

struct LabelText {
    QStaticText text;
    float width = 0;  // its advance, as the font measures it
};

LabelText make_label(const LabelFont& font, const QString& text);

/// The label left-aligned and centred on the height of a box at (x, y),
/// in the painter's font and pen (`apply` sets them).
void draw_label(QPainter& painter, const LabelFont& font, const LabelText& label, float x,
                float y, float box_height);

}  // namespace zyv::panels
