#include "roundingpicture.h"

#include "qtext.h"
#include "writers/notation.h"
#include "writers/phrases.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPainter>
#include <QPainterPath>
#include <bit>
#include <cmath>

namespace {

using tessarin::Dyadic;
using tessarin::ExactDecimal;

// The decision's colour in the working, and the fraction's for the value:
// middle tones that read on a light and a dark window alike.
const QColor kDecision(0xc7, 0x7c, 0x12);
const QColor kValue(0x4f, 0x86, 0xc9);

constexpr int kPad = 4;     // above the names and below the result
constexpr int kTick = 7;    // a neighbour's tick, each side of the line
constexpr int kArrow = 13;  // how far the arrow dips below the line
constexpr int kMargin = 14; // the line's ends from the picture's sides

QString superscript(QStringView digits) {
    static const QString raised = QStringLiteral("⁰¹²³⁴⁵⁶⁷⁸⁹");
    QString out;
    for (QChar c : digits)
        out += c == u'-' ? QChar(u'⁻') : c.isDigit() ? raised[c.digitValue()] : c;
    return out;
}

// `digits` significant digits, cut with "…", a power of ten raised:
// 1.40129846… × 10⁻⁴⁵.
QString shortdecimal(const ExactDecimal& value, std::size_t digits) {
    QString text = qtext(tessarin::decimaltext(value, digits));
    qsizetype e = text.indexOf(u'E');
    if (e < 0)
        return text;
    QString power = QString::number(text.mid(e + 1).toInt());
    return text.left(e) + QStringLiteral(" × 10") + superscript(power);
}

// The place of the leading 1: 2^place ≤ |d| < 2^(place + 1).
int leadingplace(const Dyadic& d) {
    return static_cast<int>(std::bit_width(d.significand)) - 1 + d.power;
}

// Pictures read as images, by name and description.
QAccessibleInterface* picturefactory(const QString&, QObject* object) {
    if (auto* picture = qobject_cast<RoundingPicture*>(object))
        return new QAccessibleWidget(picture, QAccessible::Graphic);
    return nullptr;
}

} // namespace

std::optional<RoundingScene> roundingscene(const tessarin::RoundingRecord& rounding,
                                           const tessarin::ResultRecord& result,
                                           const ExactDecimal& value) {
    const tessarin::Shape shape = tessarin::shapeof(result.precision);
    if (rounding.lower.significand != 0 && leadingplace(rounding.lower) > shape.largest)
        return std::nullopt;
    // A few digits past those that tell the precision's neighbours apart:
    // where the value and its neighbours part is then in view.
    const std::size_t digits = result.precision == tessarin::Precision::single ? 10 : 20;
    const bool negative = result.negative;
    auto written = [&](Dyadic d) {
        d.negative = negative;
        return shortdecimal(tessarin::exactdecimal(d), digits);
    };
    // Magnitudes, turned around below zero: the lower neighbour is the smaller value.
    const Dyadic& nearer = rounding.lower;
    const Dyadic& farther = rounding.upper;
    RoundingScene scene;
    scene.exact = rounding.exact;
    scene.lower = written(negative ? farther : nearer);
    scene.upper = written(negative ? nearer : farther);
    scene.middle = written({false, 2 * nearer.significand + 1, nearer.power - 1});
    scene.value = shortdecimal(value, digits);
    scene.position = negative ? 1 - rounding.position : rounding.position;
    scene.toupper = rounding.tolower == negative;
    scene.beyondlargest = leadingplace(farther) > shape.largest;
    scene.direction = qtext(tessarin::directionname(rounding.direction));
    if (result.finite)
        scene.result = qtext(tessarin::machinenumber(result.bits, shape)) + QStringLiteral(" = ") +
                       shortdecimal(result.stored, digits);
    else
        scene.result = QString(negative ? u'-' : u'+') + QStringLiteral("∞（上溢）");
    return scene;
}

std::optional<RoundingScene> roundingscene(const tessarin::EncodeWorking& working) {
    if (!working.rounding)
        return std::nullopt;
    const tessarin::ReadRecord& read = working.read;
    return roundingscene(*working.rounding, working.result,
                         read.fractionalpower ? read.doublevalue : read.number);
}

QString describe(const RoundingScene& scene) {
    if (scene.exact)
        return QStringLiteral("输入值 %1 可精确表示，无需舍入；结果 %2")
            .arg(scene.value, scene.result);
    return QStringLiteral("输入值 %1 位于下邻 %2 与上邻 %3 之间，中点 %4；%5：结果为%6，%7")
        .arg(scene.value, scene.lower, scene.upper, scene.middle, scene.direction,
             scene.toupper ? QStringLiteral("上邻") : QStringLiteral("下邻"), scene.result);
}

RoundingPicture::RoundingPicture(QWidget* parent) : QWidget(parent) {
    static const bool installed = [] {
        QAccessible::installFactory(picturefactory);
        return true;
    }();
    (void)installed;
    setObjectName(QStringLiteral("RoundingPicture"));
    setAccessibleName(QStringLiteral("舍入示意"));
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    hide();
}

void RoundingPicture::setscene(std::optional<RoundingScene> scene) {
    shown = std::move(scene);
    setAccessibleDescription(shown ? describe(*shown) : QString());
    setVisible(shown.has_value());
    update();
}

QSize RoundingPicture::sizeHint() const {
    const int line = fontMetrics().height();
    return {520, 2 * kPad + 4 * line + 2 * kTick + kArrow + 14};
}

QSize RoundingPicture::minimumSizeHint() const {
    return {360, sizeHint().height()};
}

void RoundingPicture::paintEvent(QPaintEvent*) {
    if (!shown)
        return;
    const RoundingScene& s = *shown;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor ink = palette().color(QPalette::WindowText);
    QColor faint = ink;
    faint.setAlphaF(0.45f);
    QFont bold = font();
    bold.setBold(true);
    const int line = fontMetrics().height();

    const qreal left = kMargin, right = width() - kMargin;
    const qreal names = kPad, values = names + line, axis = values + line + kTick + 4;
    const qreal below = axis + kTick + kArrow, summary = below + line + 2;
    const qreal middle = (left + right) / 2;

    // A text anchored at x: starting there, centred on it (kept inside the
    // picture) or ending there.
    auto text = [&](qreal x, qreal y, const QString& words, Qt::Alignment align,
                    const QColor& colour, bool strong = false) {
        painter.setFont(strong ? bold : font());
        painter.setPen(colour);
        const qreal w = QFontMetricsF(painter.font()).horizontalAdvance(words);
        qreal from = align & Qt::AlignLeft ? x - 2 : align & Qt::AlignRight ? x - w + 2 : x - w / 2;
        from = std::clamp(from, 4.0, std::max(4.0, width() - w - 4));
        painter.drawText(QRectF(from, y, w + 1, line), Qt::AlignLeft | Qt::AlignVCenter, words);
    };

    painter.setPen(QPen(faint, 1));
    painter.drawLine(QPointF(4, axis), QPointF(width() - 4, axis));

    const QString result = QStringLiteral("%1：结果 %2").arg(s.direction, s.result);
    if (s.exact) {
        text(middle, names, QStringLiteral("输入值 = 结果"), Qt::AlignHCenter, kDecision, true);
        text(middle, values, s.value, Qt::AlignHCenter, ink, true);
        painter.setPen(QPen(kDecision, 2));
        painter.drawLine(QPointF(middle, axis - kTick), QPointF(middle, axis + kTick));
        painter.setPen(Qt::NoPen);
        painter.setBrush(kValue);
        painter.drawEllipse(QPointF(middle, axis), 4, 4);
        text(middle, below, QStringLiteral("精确，无需舍入"), Qt::AlignHCenter, kDecision, true);
        text(left, summary, result, Qt::AlignLeft, ink);
        return;
    }

    // The neighbours, the one it goes to in the decision's colour.
    struct Neighbour {
        qreal x;
        QString name, value;
        Qt::Alignment align;
        bool chosen;
    };
    const QString beyond = QStringLiteral("（超出最大有限数）");
    const bool negative = s.lower.startsWith(u'-');
    const Neighbour neighbours[] = {
        {left, QStringLiteral("下邻") + (s.beyondlargest && negative ? beyond : QString()), s.lower,
         Qt::AlignLeft, !s.toupper},
        {right, QStringLiteral("上邻") + (s.beyondlargest && !negative ? beyond : QString()),
         s.upper, Qt::AlignRight, s.toupper},
    };
    for (const Neighbour& n : neighbours) {
        const QColor colour = n.chosen ? kDecision : ink;
        text(n.x, names, n.chosen ? n.name + QStringLiteral(" → 结果") : n.name, n.align, colour,
             n.chosen);
        text(n.x, values, n.value, n.align, colour, n.chosen);
        painter.setPen(QPen(colour, n.chosen ? 2.5 : 1.5));
        painter.drawLine(QPointF(n.x, axis - kTick), QPointF(n.x, axis + kTick));
    }
    text(middle, names, QStringLiteral("中点"), Qt::AlignHCenter, faint);
    text(middle, values, s.middle, Qt::AlignHCenter, faint);
    painter.setPen(QPen(faint, 1, Qt::DashLine));
    painter.drawLine(QPointF(middle, axis - kTick + 2), QPointF(middle, axis + kTick - 2));

    // The value, and an arrow below the line to where it goes, unless it
    // lies on that neighbour already as far as the eye can tell.
    const qreal at = left + s.position * (right - left);
    const qreal to = s.toupper ? right : left;
    if (std::abs(to - at) >= 8) {
        QPainterPath arrow(QPointF(at, axis + 5));
        const QPointF bend((at + to) / 2, axis + kArrow + 4), end(to, axis + 5);
        arrow.quadTo(bend, end);
        painter.setPen(QPen(kDecision, 1.5));
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(arrow);
        const QLineF back(end, bend);
        for (qreal turn : {-28.0, 28.0}) {
            QLineF barb = back;
            barb.setLength(7);
            barb.setAngle(back.angle() + turn);
            painter.drawLine(barb);
        }
    }
    painter.setPen(Qt::NoPen);
    painter.setBrush(kValue);
    painter.drawEllipse(QPointF(at, axis), 4, 4);
    text(at, below, QStringLiteral("输入值 ") + s.value, Qt::AlignHCenter, kValue, true);
    text(left, summary, result, Qt::AlignLeft, ink);
}
