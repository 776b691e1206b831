// Keeps every character of a field whole. A maximum length counts UTF-16
// units, and the toolkit cuts an insertion at the limit even inside a
// surrogate pair; an edit that would leave half a character is refused.
#pragma once

class QLineEdit;

void keepcharacterswhole(QLineEdit* field);
