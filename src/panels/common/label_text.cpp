#include "panels/common/label_text.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPainter>

namespace zyv::panels {

bool LabelFont::follow(int pixel_size) {
    const QFont app = QGuiApplication::font();
    if (pixel_size == pixel_size_ && app == base_) return false;
    base_ = app;
    pixel_size_ = pixel_size;
    font_ = app;
    font_.setPixelSize(pixel_size);
    line_height_ = float(QFontMetricsF(font_).height());
    return true;
}

void LabelFont::apply(QPainter& painter, const QColor& colour) {
    painter.setFont(font_);
    if (pen_.color() != colour || pen_.style() != Qt::SolidLine) pen_ = QPen(colour);
    painter.setPen(pen_);
}

LabelText make_label(const LabelFont& font, const QString& text) {
    LabelText label;
    label.text.setText(text);
    label.text.setTextFormat(Qt::PlainText);
    label.text.prepare(QTransform(), font.font());
    label.width = float(QFontMetricsF(font.font()).horizontalAdvance(text));
    return label;
}

void draw_label(QPainter& painter, const LabelFont& font, const LabelText& label, float x,
                float y, float box_height) {
    painter.drawStaticText(QPointF(x, y + (box_height - font.line_height()) / 2), label.text);
}

}  // namespace zyv::panels
