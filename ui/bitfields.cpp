#include "bitfields.h"

#include "qtext.h"

#include <QLineEdit>

namespace {

// Select all and insert, as a paste does: one step of the field's undo.
void replacetext(QLineEdit* field, const QString& text) {
    if (field->text() == text)
        return; // no empty step for undo to stop at
    field->selectAll();
    field->insert(text);
}

} // namespace

std::optional<tessarin::Single> readsingle(const BitFields& fields) {
    return tessarin::Single::fromfields(fields[0]->text().toStdU16String(),
                                        fields[1]->text().toStdU16String(),
                                        fields[2]->text().toStdU16String());
}

void writesingle(const BitFields& fields, tessarin::Single single) {
    const auto digits = single.digits();
    replacetext(fields[0], qtext(digits.signbit()));
    replacetext(fields[1], qtext(digits.exponentbits()));
    replacetext(fields[2], qtext(digits.fractionbits()));
}

bool flipbit(const BitFields& fields, int bit) {
    auto single = readsingle(fields);
    if (!single || bit < 0 || bit >= tessarin::binary32::kBits)
        return false;
    // Only the flipped character changes: a full-width digit elsewhere stays as typed.
    BitPlace place = placeofbit(bit);
    QString text = fields[place.field]->text();
    bool one = (single->bits() >> bit & 1u) != 0;
    text[place.position] = QLatin1Char(one ? '0' : '1');
    replacetext(fields[place.field], text);
    return true;
}
