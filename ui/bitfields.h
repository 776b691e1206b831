// The three bit fields (Text4 to Text6) and the pattern they hold: read once
// per edit, and written only here. Each write of a pattern (a step, a flipped
// bit, a paste, a conversion) is one edit of all three fields, so one Ctrl+Z
// (and Ctrl+Shift+Z or Ctrl+Y again) in any of them brings the whole previous
// pattern back; typing in a field keeps that field's own undo.
#pragma once

#include "conversion/conversion.h"
#include "edithistory.h"
#include "formats/single.h"

#include <QObject>
#include <QString>
#include <array>
#include <deque>
#include <optional>

class QLineEdit;

// Where bit `bit` (31, the sign, down to 0, the last fraction bit) is written.
struct BitPlace {
    int field;    // 0 the sign bit, 1 the exponent bits, 2 the fraction bits
    int position; // character within that field's text
};
constexpr BitPlace placeofbit(int bit) {
    constexpr int fractionbits = tessarin::binary32::kFractionBits;
    if (bit >= fractionbits + tessarin::binary32::kExponentBits)
        return {0, 0};
    if (bit >= fractionbits)
        return {1, fractionbits + tessarin::binary32::kExponentBits - 1 - bit};
    return {2, fractionbits - 1 - bit};
}

class BitFields : public QObject, public EditHistory {
    Q_OBJECT

public:
    // The sign-bit, exponent-bits and fraction-bits fields, in that order.
    using Fields = std::array<QLineEdit*, 3>;

    explicit BitFields(const Fields& fields);

    const Fields& fields() const { return edits; }
    // The texts as the last edit left them, for the decoder.
    const tessarin::BinaryFields& texts() const { return read; }
    // The pattern the texts spell: exactly 1, 8 and 23 binary digits as
    // Single::fromfields reads them; nothing otherwise.
    std::optional<tessarin::Single> pattern() const { return current; }

    // Writes `single`, each field only where its bits differ, as one edit.
    void write(tessarin::Single single);
    // Flips bit `bit` of the pattern, only its own character, as one edit;
    // false, changing nothing, while the fields hold no pattern.
    bool flip(int bit);
    // Empties the three fields, and forgets their history.
    void clear();

    // Puts the fields back as they were before the last whole edit (redo: as
    // it left them), while they still show what it left; false, changing
    // nothing, otherwise. Ctrl+Z and the redo keys in a field with no typing
    // of its own to take back do the same, and so do its menu's 撤销 and 重做.
    bool canundo() const override;
    bool canredo() const override;
    bool undo() override;
    bool redo() override;

signals:
    // After every edit that changes the pattern, or whether there is one.
    void patternchanged(std::optional<tessarin::Single> pattern);
    // An undo or redo has put another pattern (or none) in the fields.
    void restored();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    using Texts = std::array<QString, 3>;
    struct Edit {
        Texts before, after;
    };

    void commit(const Texts& after);   // one undoable edit, unless nothing changes
    void settexts(const Texts& texts); // no field keeps an undo step of its own
    void edited(int field, const QString& text);
    void update();

    Fields edits;
    Texts shown;                 // each field's text, as its last change gave it
    tessarin::BinaryFields read; // the same, for the core
    std::optional<tessarin::Single> current;
    bool writing = false; // inside settexts: one change, told once
    std::deque<Edit> undos, redos;
};
