// 舍入示意: one rounding drawn as a piece of the number line: the two
// representable neighbours the value lies between, their midpoint, the value
// and the neighbour the direction sends it to, each named and written out.
// The scene is data, computed from the working's records, then drawn.
#pragma once

#include "working/encodeworking.h"

#include <QString>
#include <QWidget>
#include <optional>

// What the picture shows, left to right on the number line.
struct RoundingScene {
    bool exact = false; // the value is representable: one point, nothing rounded
    // The values in short decimals, with their signs: 下邻, 中点, 上邻, 输入值.
    QString lower, middle, upper, value;
    double position = 0;  // the value from the lower (0) to the upper (1) neighbour
    bool toupper = false; // the direction sends it to the upper one
    // The neighbour farther from zero lies past the largest finite value.
    bool beyondlargest = false;
    QString direction; // its name
    QString result;    // "3DCCCCCDH", or "+∞（上溢）"
};

// The scene of a rounding, `value` being what was rounded; nothing when the
// value lies past every finite value (a neighbour would be no number).
std::optional<RoundingScene> roundingscene(const tessarin::RoundingRecord& rounding,
                                           const tessarin::ResultRecord& result,
                                           const tessarin::ExactDecimal& value);
// The scene of 二进制's working; nothing where it rounds nothing (zero, a
// double that overflowed).
std::optional<RoundingScene> roundingscene(const tessarin::EncodeWorking& working);

// The scene in one sentence, as a screen reader reads the picture.
QString describe(const RoundingScene& scene);

class RoundingPicture : public QWidget {
    Q_OBJECT

public:
    explicit RoundingPicture(QWidget* parent);

    // Draws this scene; hidden with none.
    void setscene(std::optional<RoundingScene> scene);
    const std::optional<RoundingScene>& scene() const { return shown; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::optional<RoundingScene> shown;
};
