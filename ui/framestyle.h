// Group boxes drawn as the control table assumes: the caption sits on the
// border line, a little in from the left, and the line runs through its
// middle. The toolkit's styles put the line a caption's height (plus a
// margin) lower, above the fields placed 16 px down.
#pragma once

#include <QProxyStyle>

class FrameStyle : public QProxyStyle {
public:
    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl sub,
                         const QWidget* widget) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                            QPainter* painter, const QWidget* widget) const override;
};
