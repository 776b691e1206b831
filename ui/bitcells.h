// The banner (Picture1): the title over 32 cells that show the pattern the
// bit fields hold, one cell a bit, in the three fields' colours: a 1 bit filled, a
// 0 bit outlined. While the fields hold no complete pattern every cell is a
// faint outline. Clicking a cell flips its bit; hovering names it.
#pragma once

#include "bitfields.h"

#include <QPixmap>
#include <QWidget>

class BitCells : public QWidget {
    Q_OBJECT

public:
    explicit BitCells(QWidget* parent);

    // Shows the pattern of these fields from now on, and flips its bits there.
    void follow(BitFields* fields);

    // The pattern the cells show, if the fields hold a complete one.
    std::optional<tessarin::Single> shown() const { return pattern; }

    // The cell of bit `bit` (31, the sign, to 0), in device-independent pixels.
    static QRectF cell(int bit);

signals:
    void bitflipped(); // a left click flipped one bit, in its field

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    bool event(QEvent* event) override;

private:
    void showpattern(std::optional<tessarin::Single> single);
    int bitat(QPointF point) const; // -1 between and around the cells
    const QPixmap& title();

    BitFields* fields = nullptr;
    std::optional<tessarin::Single> pattern;
    QPixmap titles[2]; // at 1x and 2x, loaded when first drawn
};
