#include "framestyle.h"

#include <QPainter>
#include <QStyleOptionGroupBox>

namespace {

constexpr int kCaptionIndent = 8; // from the frame's left edge
constexpr int kCaptionGap = 2;    // clear line on each side of the caption

} // namespace

QRect FrameStyle::subControlRect(ComplexControl control, const QStyleOptionComplex* option,
                                 SubControl sub, const QWidget* widget) const {
    const auto* box = qstyleoption_cast<const QStyleOptionGroupBox*>(option);
    if (control != CC_GroupBox || !box || box->text.isEmpty())
        return QProxyStyle::subControlRect(control, option, sub, widget);
    const QRect& all = option->rect;
    int height = box->fontMetrics.height();
    switch (sub) {
    case SC_GroupBoxLabel:
        return {all.left() + kCaptionIndent, all.top(),
                box->fontMetrics.horizontalAdvance(box->text), height};
    case SC_GroupBoxFrame:
        return all.adjusted(0, height / 2, 0, 0);
    case SC_GroupBoxContents:
        return all.adjusted(1, height, -1, -1);
    default:
        return QProxyStyle::subControlRect(control, option, sub, widget);
    }
}

void FrameStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                                    QPainter* painter, const QWidget* widget) const {
    const auto* box = qstyleoption_cast<const QStyleOptionGroupBox*>(option);
    if (control != CC_GroupBox || !box || box->text.isEmpty()) {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        return;
    }
    QRect label = subControlRect(control, option, SC_GroupBoxLabel, widget);
    QRect frame = subControlRect(control, option, SC_GroupBoxFrame, widget);

    painter->save();
    QRegion around(option->rect);
    around -= label.adjusted(-kCaptionGap, 0, kCaptionGap, 0);
    painter->setClipRegion(around);
    // The text colour reads on light and dark palettes. Opaque on purpose: with
    // a translucent pen the raster engine shares a frame's rows out among
    // helper threads it starts for them (five more threads before the first
    // paint), and the line came out in the pen's full colour all the same.
    painter->setPen(option->palette.color(QPalette::WindowText));
    // One device pixel, square: cheap to draw at any scale.
    painter->setBrush(Qt::NoBrush);
    painter->drawRect(frame.adjusted(0, 0, -1, -1));
    painter->restore();

    drawItemText(painter, label, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextHideMnemonic,
                 option->palette, option->state & State_Enabled, box->text, QPalette::WindowText);
}
