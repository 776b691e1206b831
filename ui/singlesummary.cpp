#include "singlesummary.h"

#include "qtext.h"

#include <QStringList>
#include <QStringView>

namespace {

constexpr qsizetype kLineLength = 48; // longer values continue on the next line

// A line of the summary; long values continue, indented, on further lines.
void addline(QString& summary, QStringView label, const QString& value) {
    if (!summary.isEmpty())
        summary += u'\n';
    summary += label;
    for (qsizetype i = 0; i < value.size(); i += kLineLength) {
        if (i > 0)
            summary += u"\n    ";
        summary += value.mid(i, kLineLength);
    }
}

// What the single is, for the kinds that are not plain numbers; nothing for a normal one.
QString kindof(tessarin::Single single) {
    using tessarin::SingleKind;
    switch (single.kind()) {
    case SingleKind::zero:
        return single.negative() ? QStringLiteral("负零：与正零相等，只有符号位不同")
                                 : QStringLiteral("正零");
    case SingleKind::subnormal:
        return QStringLiteral("非规格化数：阶码位全为 0，没有隐含的 1，有效位较少");
    case SingleKind::infinity:
        return single.negative() ? QStringLiteral("负无穷大：阶码位全为 1，尾数位全为 0")
                                 : QStringLiteral("正无穷大：阶码位全为 1，尾数位全为 0");
    case SingleKind::nan:
        return single.isquietnan()
                   ? QStringLiteral("非数（NaN）：阶码位全为 1，尾数位不全为 0；静默 NaN")
                   : QStringLiteral("非数（NaN）：阶码位全为 1，尾数位不全为 0；信号 NaN");
    case SingleKind::normal:
        break;
    }
    return {};
}

QString errortext(const tessarin::RoundingError& error) {
    using Bound = tessarin::RoundingError::Bound;
    switch (error.bound) {
    case Bound::approximate:
        return QStringLiteral("≈") + qtext(error.value);
    case Bound::below:
        return QStringLiteral("绝对值小于 ") + qtext(error.value);
    case Bound::exact:
        break;
    }
    return qtext(error.value);
}

// A blank line between groups.
void addgap(QString& summary) {
    if (!summary.isEmpty())
        summary += u'\n';
}

// The interval's bounds on lines of their own, in brackets that say whether
// each bound itself rounds to the single: [ ] it does, ( ) it does not.
void addinterval(QString& summary, const tessarin::RoundingInterval& interval) {
    bool both = interval.lower.included && interval.upper.included;
    bool neither = !interval.lower.included && !interval.upper.included;
    addline(summary,
            both      ? u"舍入区间（含两端）："
            : neither ? u"舍入区间（不含两端）："
                      : u"舍入区间：",
            {});
    summary += QStringView(interval.lower.included ? u"\n    [" : u"\n    (");
    summary += qtext(interval.lower.text) + u',';
    summary += QStringView(u"\n     ");
    summary += qtext(interval.upper.text);
    summary += interval.upper.included ? u']' : u')';
}

// "上溢、不精确": the exceptions raised, as IEEE 754 lists them; empty for none.
QString raisedtext(const tessarin::Exceptions& raised) {
    QStringList names;
    if (raised.invalid)
        names << QStringLiteral("无效运算");
    if (raised.overflow)
        names << QStringLiteral("上溢");
    if (raised.underflow)
        names << QStringLiteral("下溢");
    if (raised.inexact)
        names << QStringLiteral("不精确");
    return names.join(u'、');
}

// "0x4248 = 3.140625（不精确）": the pattern, the value the format stores
// and what rounding to it raised; a quiet NaN, which has no value to be
// exact, raises nothing and says nothing.
QString narrowtext(const tessarin::NarrowValue& value) {
    QString text = qtext(value.hex) + QStringLiteral(" = ") + qtext(value.value);
    QString raised = raisedtext(value.raised);
    if (raised.isEmpty() && value.value == u"NaN")
        return text;
    return text + u'（' + (raised.isEmpty() ? QStringLiteral("精确") : raised) + u'）';
}

void addnarrower(QString& summary, const tessarin::NarrowRoundings& narrower) {
    addline(summary,
            narrower.fromsingle ? u"由单精度值舍入到其他格式（双精度恰好等于它）："
                                : u"由输入值直接舍入到其他格式（各舍入一次，中间值取偶）：",
            {});
    addline(summary, u"双精度（binary64）：", narrowtext(narrower.doubleprecision));
    addline(summary, u"半精度（binary16）：", narrowtext(narrower.half));
    addline(summary, u"bfloat16：", narrowtext(narrower.bfloat16));
    addline(summary, u"TF32（32 位字，低 13 位为 0）：", narrowtext(narrower.tf32));
    addline(summary, u"FP8 E5M2：", narrowtext(narrower.e5m2));
    if (narrower.e4m3nonsaturating) {
        addline(summary, u"FP8 E4M3（饱和）：", narrowtext(narrower.e4m3));
        addline(summary, u"FP8 E4M3（不饱和）：", narrowtext(*narrower.e4m3nonsaturating));
    } else {
        addline(summary, u"FP8 E4M3：", narrowtext(narrower.e4m3));
    }
}

} // namespace

QString singlesummary(const std::optional<tessarin::SingleDetails>& details) {
    if (!details)
        return QStringLiteral("位域不是完整的 1 + 8 + 23 位二进制数字，没有可以说明的单精度数。");
    // Four groups, a blank line apart: the single's own texts; where it sits
    // among the others; what rounding did to the typed value; the other formats.
    QString summary = kindof(details->single);
    addline(summary, u"十六进制：", qtext(details->hex));
    if (details->single.isfinite()) {
        addline(summary, u"精确值：", qtext(details->exact));
        addline(summary, u"最短表示：", qtext(details->shortest));
        addline(summary, u"十六进制浮点数：", qtext(details->hexfloat));
    }
    if (details->neighbours && details->ulp && details->interval) {
        addgap(summary);
        addline(summary, u"上一个浮点数：", qtext(details->neighbours->previoustext));
        addline(summary, u"下一个浮点数：", qtext(details->neighbours->nexttext));
        addline(summary, u"ULP（与下一个数的间距）：",
                QStringLiteral("2^%1 = ").arg(details->ulp->power) + qtext(details->ulp->decimal));
        addinterval(summary, *details->interval);
    }
    if (details->error) {
        addgap(summary);
        addline(summary, u"舍入误差（输入值减存储值）：", errortext(*details->error));
    }
    if (details->raised) {
        QString raised = raisedtext(*details->raised);
        addline(summary, u"IEEE 754 异常（舍入后检测极小）：",
                raised.isEmpty() ? QStringLiteral("无（精确）") : raised);
    }
    if (details->narrower) {
        addgap(summary);
        addnarrower(summary, *details->narrower);
    }
    return summary;
}
