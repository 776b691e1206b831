#include "bitfields.h"

#include "qtext.h"
#include "text/characters.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <algorithm>

namespace {

// Enough to walk back through any session's steps and flips; bounded, so
// that a long session of clicks keeps no more than this.
constexpr std::size_t kHistory = 100;

// The bits each field spells.
constexpr std::uint32_t kFieldMasks[] = {tessarin::binary32::kSignMask,
                                         ((1u << tessarin::binary32::kExponentBits) - 1)
                                             << tessarin::binary32::kFractionBits,
                                         (1u << tessarin::binary32::kFractionBits) - 1};

// The index in `text` of its `digit`-th digit, invisible characters aside.
qsizetype indexofdigit(const QString& text, int digit) {
    for (qsizetype i = 0; i < text.size(); ++i)
        if (!tessarin::isinvisible(text[i].unicode()) && digit-- == 0)
            return i;
    return -1;
}

} // namespace

BitFields::BitFields(const Fields& fields) : QObject(fields[0]), edits(fields) {
    for (int k = 0; k < 3; ++k) {
        // The changed text comes with the signal: no field is read back.
        connect(edits[k], &QLineEdit::textChanged, this,
                [this, k](const QString& text) { edited(k, text); });
        edits[k]->installEventFilter(this);
        edited(k, edits[k]->text());
    }
}

void BitFields::write(tessarin::Single single) {
    const auto digits = single.digits();
    const std::u16string_view parts[] = {digits.signbit(), digits.exponentbits(),
                                         digits.fractionbits()};
    Texts after = shown;
    for (int k = 0; k < 3; ++k) {
        bool same = current ? ((current->bits() ^ single.bits()) & kFieldMasks[k]) == 0
                            : shown[k] == qtext(parts[k]);
        if (!same)
            after[k] = qtext(parts[k]);
    }
    commit(after);
}

bool BitFields::flip(int bit) {
    if (!current || bit < 0 || bit >= tessarin::binary32::kBits)
        return false;
    // Only the flipped character changes: a full-width digit elsewhere stays as typed.
    BitPlace place = placeofbit(bit);
    Texts after = shown;
    qsizetype at = indexofdigit(after[place.field], place.position);
    if (at < 0)
        return false;
    bool one = (current->bits() >> bit & 1u) != 0;
    after[place.field][at] = QLatin1Char(one ? '0' : '1');
    commit(after);
    return true;
}

void BitFields::clear() {
    undos.clear();
    redos.clear();
    settexts({});
}

bool BitFields::undo() {
    if (!canundo())
        return false; // typed over since: that field's own undo comes first
    redos.push_back(std::move(undos.back()));
    undos.pop_back();
    settexts(redos.back().before);
    emit restored();
    return true;
}

bool BitFields::redo() {
    if (!canredo())
        return false;
    undos.push_back(std::move(redos.back()));
    redos.pop_back();
    settexts(undos.back().after);
    emit restored();
    return true;
}

bool BitFields::canundo() const {
    return !undos.empty() && undos.back().after == shown;
}

bool BitFields::canredo() const {
    return !redos.empty() && redos.back().before == shown;
}

// Ctrl+Z in a field with no typing of its own to undo undoes the last whole
// edit; the toolkit's own undo does the rest.
bool BitFields::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress)
        return false;
    auto* field = static_cast<QLineEdit*>(watched);
    auto* key = static_cast<QKeyEvent*>(event);
    if (key->matches(QKeySequence::Undo))
        return !field->isUndoAvailable() && undo();
    if (key->matches(QKeySequence::Redo))
        return !field->isRedoAvailable() && redo();
    return false;
}

void BitFields::commit(const Texts& after) {
    if (after == shown)
        return; // no empty step for undo to stop at
    Edit edit{shown, {}};
    settexts(after);
    edit.after = shown;
    undos.push_back(std::move(edit));
    if (undos.size() > kHistory)
        undos.pop_front();
    redos.clear();
}

// Every field is set, the unchanged ones too: setting a text drops the
// field's own undo steps, so that the next Ctrl+Z in any field undoes this
// edit, and no field keeps a step for each of thousands of clicks.
void BitFields::settexts(const Texts& texts) {
    writing = true;
    for (int k = 0; k < 3; ++k) {
        bool changed = texts[k] != shown[k];
        int cursor = edits[k]->cursorPosition();
        edits[k]->setText(texts[k]);
        if (!changed)
            edits[k]->setCursorPosition(cursor);
    }
    writing = false;
    update();
}

void BitFields::edited(int field, const QString& text) {
    shown[field] = text;
    tessarin::Text& texts = field == 0   ? read.signbit
                            : field == 1 ? read.exponentbits
                                         : read.fractionbits;
    texts = text.toStdU16String();
    if (!writing)
        update();
}

void BitFields::update() {
    auto now = tessarin::Single::fromfields(read.signbit, read.exponentbits, read.fractionbits);
    if (now == current)
        return;
    current = now;
    emit patternchanged(current);
}
