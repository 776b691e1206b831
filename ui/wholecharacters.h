// A field's length limit, and every character in it whole and visible. The
// toolkit's own maximum length counts UTF-16 units and cuts an insertion
// anywhere, even inside a surrogate pair or between a letter and its accent,
// and lets in characters that show nothing; these fields do neither.
#pragma once

#include "conversion/messages.h"
#include "messagebox.h"

#include <optional>

class QLineEdit;
class QString;

// The mantissa and power fields hold at most this many UTF-16 units. The
// longest exact decimal of a single has 112 significant digits (151
// characters written out in full), of a double 767 (1,076 characters: 2^-1074
// has 1,074 places after the point), and a hex float of any common format has
// at most 28 hex digits. Ten thousand leaves room for any of them pasted with
// blanks or grouping, while the toolkit, which lays out the whole line on
// every keystroke, still answers each one at once.
inline constexpr int kLongestNumberText = 10000;

// At most `limit` UTF-16 units in `field`, counted as the field shows them:
// invisible format characters are dropped as they come, before anything is
// counted (but for the joiners inside an emoji), so the field holds what it
// shows. A typed edit that would make it longer is refused whole, and
// `showmessage` then shows `toolong`; without a MessageShower it is cut to
// the limit instead, as a maximum length cuts a keystroke, but refused whole
// where the cut would split a character as the user sees it (a grapheme
// cluster). A paste is never cut: see wholepaste.
void keepcharacterswhole(QLineEdit* field, int limit, const tessarin::Message& toolong,
                         MessageShower showmessage = {});

// The limit that keepcharacterswhole set, or the field's maximum length.
int characterlimit(const QLineEdit* field);

// What `text`, put in place of the field's selection or at its cursor, is as
// the field shows it (its invisible characters dropped), or nothing when that
// does not fit whole within the field's limit.
std::optional<QString> wholepaste(const QLineEdit* field, const QString& text);

// Whether `text`, as the field would show it (its invisible characters
// dropped), fits whole within the field's limit.
bool fitswhole(const QLineEdit* field, const QString& text);

// What a paste that does not fit `field` is told: the `toolong` that
// keepcharacterswhole was given.
const tessarin::Message& toolongmessage(const QLineEdit* field);
