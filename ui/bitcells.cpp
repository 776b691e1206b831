#include "bitcells.h"

#include "details/valuetexts.h"
#include "images.h"
#include "qtext.h"

#include <QAccessibleWidget>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

namespace {

// The cells' layout, in device-independent pixels: the sign cell, then the
// exponent's and the fraction's runs, each cell 7 wide with 1 between them.
constexpr qreal kTop = 46, kWidth = 7, kHeight = 14, kPitch = 8, kRadius = 1.2, kPen = 1.2;
constexpr qreal kSignLeft = 11, kExponentLeft = 22, kFractionLeft = 89;

// Middle tones, so that they read on a light and on a dark window colour alike.
const QColor kFieldColours[] = {QColor(0xd0, 0x50, 0x3f), QColor(0x25, 0xa3, 0x83),
                                QColor(0x4f, 0x86, 0xc9)};
// An empty cell: a thin grey outline, half transparent, no field colour.
const QColor kEmpty(0x8a, 0x8f, 0x96, 0x80);
constexpr qreal kEmptyPen = 1.0;

// The banner keeps the window's role for it: a picture, named Tessarin.
QAccessibleInterface* factory(const QString& classname, QObject* object) {
    if (classname == QLatin1String("BitCells"))
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Graphic);
    return nullptr;
}

// "位模式 0 10000000 10010010000111111010000（0x40490FD0）"
QString description(const std::optional<tessarin::Single>& single) {
    if (!single)
        return QStringLiteral("无完整位模式：符号位、阶码位与尾数位须为 1、8、23 位二进制数");
    const auto digits = single->digits();
    return QStringLiteral("位模式 %1 %2 %3（%4）")
        .arg(qtext(digits.signbit()), qtext(digits.exponentbits()), qtext(digits.fractionbits()),
             qtext(tessarin::hexpattern(*single)));
}

// "第 31 位 · 符号位", "第 30 位 · 阶码位 2^7", "第 22 位 · 尾数位 2^-1"
QString cellname(int bit) {
    QString number = QStringLiteral("第 %1 位 · ").arg(bit);
    switch (placeofbit(bit).field) {
    case 0:
        return number + QStringLiteral("符号位");
    case 1:
        return number + QStringLiteral("阶码位 2^%1").arg(bit - tessarin::binary32::kFractionBits);
    default:
        return number + QStringLiteral("尾数位 2^%1").arg(bit - tessarin::binary32::kFractionBits);
    }
}

} // namespace

BitCells::BitCells(QWidget* parent) : QWidget(parent) {
    QAccessible::installFactory(factory);
    setAccessibleName(QStringLiteral("Tessarin"));
    setAccessibleDescription(description(pattern));
    setAutoFillBackground(true); // the window colour, under a banner without one
    setMouseTracking(true);      // for the pointing hand over a cell
}

void BitCells::follow(BitFields* followed) {
    fields = followed;
    connect(fields, &BitFields::patternchanged, this, &BitCells::showpattern);
    showpattern(fields->pattern());
}

QRectF BitCells::cell(int bit) {
    BitPlace place = placeofbit(bit);
    const qreal lefts[] = {kSignLeft, kExponentLeft, kFractionLeft};
    return {lefts[place.field] + place.position * kPitch, kTop, kWidth, kHeight};
}

void BitCells::showpattern(std::optional<tessarin::Single> single) {
    pattern = single;
    setAccessibleDescription(description(pattern));
    if (!pattern)
        unsetCursor();
    update();
}

int BitCells::bitat(QPointF point) const {
    // Each cell with half the room around it, so that no click falls between two.
    for (int bit = tessarin::binary32::kBits - 1; bit >= 0; --bit)
        if (cell(bit).adjusted(-1, -2, 1, 2).contains(point))
            return bit;
    return -1;
}

const QPixmap& BitCells::title() {
    bool large = devicePixelRatioF() > 1;
    QPixmap& pixmap = titles[large];
    if (pixmap.isNull()) {
        pixmap = compiledimage(large ? QStringLiteral(":/banner@2x.rgba")
                                     : QStringLiteral(":/banner.rgba"));
        pixmap.setDevicePixelRatio(large ? 2 : 1);
    }
    return pixmap;
}

// Vectors over the title's pixels, so that the cells stay sharp at any scale.
void BitCells::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    painter.drawPixmap(0, 0, title());
    for (int bit = 0; bit < tessarin::binary32::kBits; ++bit) {
        QRectF box = cell(bit);
        if (!pattern) {
            painter.setPen(QPen(kEmpty, kEmptyPen));
            painter.setBrush(Qt::NoBrush);
        } else if (pattern->bits() >> bit & 1u) {
            painter.setPen(Qt::NoPen);
            painter.setBrush(kFieldColours[placeofbit(bit).field]);
        } else {
            painter.setPen(QPen(kFieldColours[placeofbit(bit).field], kPen));
            painter.setBrush(Qt::NoBrush);
        }
        painter.drawRoundedRect(box, kRadius, kRadius);
    }
}

void BitCells::mousePressEvent(QMouseEvent* event) {
    int bit = bitat(event->position());
    if (event->button() != Qt::LeftButton || bit < 0) {
        QWidget::mousePressEvent(event);
        return;
    }
    if (fields && fields->flip(bit))
        emit bitflipped();
}

void BitCells::mouseMoveEvent(QMouseEvent* event) {
    if (pattern && bitat(event->position()) >= 0)
        setCursor(Qt::PointingHandCursor);
    else
        unsetCursor();
    QWidget::mouseMoveEvent(event);
}

bool BitCells::event(QEvent* event) {
    if (event->type() != QEvent::ToolTip)
        return QWidget::event(event);
    auto* help = static_cast<QHelpEvent*>(event);
    int bit = bitat(help->pos());
    if (bit < 0) {
        QToolTip::hideText();
        event->ignore();
        return true;
    }
    QToolTip::showText(help->globalPos(), cellname(bit), this,
                       cell(bit).adjusted(-1, -2, 1, 2).toAlignedRect());
    return true;
}
