#include "wholecharacters.h"

#include "characters.h"

#include <QLineEdit>
#include <QTextBoundaryFinder>
#include <QValidator>
#include <algorithm>

namespace {

bool atboundary(const QString& text, qsizetype position) {
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    finder.setPosition(position);
    return finder.isAtBoundary();
}

// Drops the invisible format characters, but for a zero-width joiner inside
// an emoji sequence (no character boundary after it), moving `pos` back over
// those before it. Only texts that hold one pay for more than the scan.
void dropinvisible(QString& text, int& pos) {
    auto invisible = [](QChar c) { return tessarin::isinvisible(c.unicode()); };
    if (std::none_of(text.cbegin(), text.cend(), invisible))
        return;
    QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, text);
    auto injoiner = [&](qsizetype i) {
        if (text[i] != u'\u200D' || i + 1 == text.size())
            return false;
        characters.setPosition(i + 1);
        return !characters.isAtBoundary();
    };
    QString visible;
    visible.reserve(text.size());
    int dropped = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (!invisible(text[i]) || injoiner(i))
            visible += text[i];
        else if (i < pos)
            ++dropped;
    }
    text = visible;
    pos -= dropped;
}

bool pairsallsurrogates(const QString& text) {
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            ++i;
        else if (text[i].isSurrogate())
            return false;
    }
    return true;
}

// The toolkit's maximum length is set a little above the limit, so that an
// edit beyond the limit reaches validate() longer than the limit, with the
// character after the cut whole; validate() enforces the limit itself.
constexpr int kPastLimit = 2;

class WholeCharacters final : public QValidator {
public:
    WholeCharacters(QLineEdit* field, int limit, MessageShower showmessage)
        : QValidator(field), field(field), limit(limit), showmessage(std::move(showmessage)) {}

    int characterlimit() const { return limit; }

    // An Invalid answer makes the field undo the whole edit that led to it;
    // a changed text replaces the field's text (and its undo steps).
    State validate(QString& text, int& pos) const override {
        dropinvisible(text, pos);
        if (!pairsallsurrogates(text))
            return Invalid;
        if (text.size() > limit && !fit(text, pos))
            return Invalid;
        accepted = text;
        return Acceptable;
    }

private:
    // An edit inserts at the cursor, so what lies past the limit ends there.
    bool fit(QString& text, int& pos) const {
        if (showmessage) {
            refuse();
            return false;
        }
        auto cut = pos - (text.size() - limit);
        if (cut < 0 || !atboundary(text, cut))
            return false;
        QString kept = text.left(cut) + text.mid(pos);
        if (kept == accepted) // nothing of the insertion fits: undone, keeping the undo steps
            return false;
        text = kept;
        pos = static_cast<int>(cut);
        return true;
    }

    // After the edit is undone, not inside it; one box for a burst of edits.
    void refuse() const {
        if (pending)
            return;
        pending = true;
        QMetaObject::invokeMethod(
            field,
            [this] { // dropped with the field
                pending = false;
                showmessage(field->window(), msgFieldLength);
            },
            Qt::QueuedConnection);
    }

    QLineEdit* field;
    int limit;
    MessageShower showmessage;
    mutable QString accepted; // the field's text after the last edit let in
    mutable bool pending = false;
};

} // namespace

void keepcharacterswhole(QLineEdit* field, int limit, MessageShower showmessage) {
    field->setMaxLength(limit + kPastLimit);
    field->setValidator(new WholeCharacters(field, limit, std::move(showmessage)));
}

int characterlimit(const QLineEdit* field) {
    auto* whole = dynamic_cast<const WholeCharacters*>(field->validator());
    return whole ? whole->characterlimit() : field->maxLength();
}
