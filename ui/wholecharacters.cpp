#include "wholecharacters.h"

#include "text/characters.h"

#include <QLineEdit>
#include <QTextBoundaryFinder>
#include <QValidator>
#include <algorithm>
#include <limits>

namespace {

bool atboundary(const QString& text, qsizetype position) {
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    finder.setPosition(position);
    return finder.isAtBoundary();
}

// Drops the invisible format characters, but for a zero-width joiner inside
// an emoji sequence (a visible character joined to it, with no character
// boundary between), moving `pos` back over those before it. Only texts that
// hold one pay for more than the scan.
void dropinvisible(QString& text, int& pos) {
    auto invisible = [](QChar c) { return tessarin::isinvisible(c.unicode()); };
    if (std::none_of(text.cbegin(), text.cend(), invisible))
        return;
    QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, text);
    auto injoiner = [&](qsizetype i) {
        if (text[i] != u'\u200D' || i + 1 == text.size() || invisible(text[i + 1]))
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

// The toolkit's maximum length cuts an edit before the validator sees it,
// while the invisible characters are still in it: the field sets none of its
// own, and validate() enforces the limit on the text as it shows.
constexpr int kNoToolkitLimit = std::numeric_limits<int>::max();

class WholeCharacters final : public QValidator {
public:
    WholeCharacters(QLineEdit* field, int limit, const tessarin::Message& toolong,
                    MessageShower showmessage)
        : QValidator(field), field(field), limit(limit), toolong(toolong),
          showmessage(std::move(showmessage)) {}

    int characterlimit() const { return limit; }
    const tessarin::Message& toolongmessage() const { return toolong; }

    // Whether `text` fits whole as it shows; it is left as it shows.
    bool fit(QString& text, int pos) const {
        dropinvisible(text, pos);
        return pairsallsurrogates(text) && text.size() <= limit;
    }

    // An Invalid answer makes the field undo the whole edit that led to it;
    // a changed text replaces the field's text (and its undo steps).
    State validate(QString& text, int& pos) const override {
        dropinvisible(text, pos);
        if (!pairsallsurrogates(text))
            return Invalid;
        if (text.size() > limit && !cut(text, pos))
            return Invalid;
        accepted = text;
        return Acceptable;
    }

private:
    // An edit inserts at the cursor, so what lies past the limit ends there.
    bool cut(QString& text, int& pos) const {
        if (showmessage) {
            refuse();
            return false;
        }
        auto at = pos - (text.size() - limit);
        if (at < 0 || !atboundary(text, at))
            return false;
        QString kept = text.left(at) + text.mid(pos);
        if (kept == accepted) // nothing of the insertion fits: undone, keeping the undo steps
            return false;
        text = kept;
        pos = static_cast<int>(at);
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
                showmessage(field->window(), toolong);
            },
            Qt::QueuedConnection);
    }

    QLineEdit* field;
    int limit;
    tessarin::Message toolong;
    MessageShower showmessage;
    mutable QString accepted; // the field's text after the last edit let in
    mutable bool pending = false;
};

} // namespace

void keepcharacterswhole(QLineEdit* field, int limit, const tessarin::Message& toolong,
                         MessageShower showmessage) {
    field->setMaxLength(kNoToolkitLimit);
    field->setValidator(new WholeCharacters(field, limit, toolong, std::move(showmessage)));
}

int characterlimit(const QLineEdit* field) {
    auto* whole = dynamic_cast<const WholeCharacters*>(field->validator());
    return whole ? whole->characterlimit() : field->maxLength();
}

std::optional<QString> wholepaste(const QLineEdit* field, const QString& text) {
    const QString& now = field->text();
    qsizetype start = field->hasSelectedText() ? field->selectionStart() : field->cursorPosition();
    qsizetype end = field->hasSelectedText() ? field->selectionEnd() : start;
    auto* whole = dynamic_cast<const WholeCharacters*>(field->validator());
    if (!whole) {
        if (now.size() - (end - start) + text.size() > field->maxLength())
            return std::nullopt;
        return text;
    }
    QString after = now.left(start) + text + now.mid(end);
    if (!whole->fit(after, static_cast<int>(start + text.size())))
        return std::nullopt;
    // The field's own text shows as it is, so what is left between is the paste.
    qsizetype kept = after.size() - (now.size() - (end - start));
    if (kept < 0 || !after.startsWith(QStringView(now).left(start)) ||
        !after.endsWith(QStringView(now).mid(end)))
        return text; // a joiner at its edge: the field's own rule decides
    return after.mid(start, kept);
}

bool fitswhole(const QLineEdit* field, const QString& text) {
    auto* whole = dynamic_cast<const WholeCharacters*>(field->validator());
    if (!whole)
        return text.size() <= field->maxLength();
    QString shown = text;
    return whole->fit(shown, static_cast<int>(shown.size()));
}

const tessarin::Message& toolongmessage(const QLineEdit* field) {
    auto* whole = dynamic_cast<const WholeCharacters*>(field->validator());
    return whole ? whole->toolongmessage() : tessarin::msgFieldLength;
}
