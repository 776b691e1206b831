#include "wholecharacters.h"

#include <QLineEdit>
#include <QValidator>

namespace {

class WholeCharacters final : public QValidator {
public:
    using QValidator::QValidator;

    // Only the pairing of surrogates is checked: every whole character is acceptable.
    State validate(QString& text, int&) const override {
        for (qsizetype i = 0; i < text.size(); ++i) {
            if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
                ++i;
            else if (text[i].isSurrogate())
                return Invalid;
        }
        return Acceptable;
    }
};

} // namespace

// An Invalid answer makes the field undo the whole edit that led to it.
void keepcharacterswhole(QLineEdit* field) {
    field->setValidator(new WholeCharacters(field));
}
