#include "singlesummary.h"

#include <QStringView>

namespace {

constexpr qsizetype kLineLength = 48; // longer values continue on the next line

QString qtext(const tessarin::Text& text) {
    return QString::fromStdU16String(text);
}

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
        return single.fraction() & tessarin::Single::format::kQuietBit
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

} // namespace

QString singlesummary(const std::optional<tessarin::SingleDetails>& details) {
    if (!details)
        return QStringLiteral("位域不是完整的 1 + 8 + 23 位二进制数字，没有可以说明的单精度数。");
    QString summary = kindof(details->single);
    addline(summary, u"十六进制：", qtext(details->hex));
    if (details->single.isfinite()) {
        addline(summary, u"精确值：", qtext(details->exact));
        addline(summary, u"最短表示：", qtext(details->shortest));
        addline(summary, u"十六进制浮点数：", qtext(details->hexfloat));
    }
    if (details->error)
        addline(summary, u"舍入误差（输入值减存储值）：", errortext(*details->error));
    return summary;
}
