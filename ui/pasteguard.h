// Every paste into the window's fields: Ctrl+V and Shift+Insert, 粘贴 in a
// field's menu (fieldmenu.h), the middle button's primary selection and the
// bit fields' pattern items. Each reads the clipboard once, within one short
// wait for the program that holds it, says so when that program does not
// answer, and shows one box at a time however fast the presses come. A drop
// and an input method's commit follow the same rule as a paste.
#pragma once

#include "conversion/messages.h"
#include "messagebox.h"

#include <QClipboard>
#include <optional>

class QLineEdit;
class QWidget;

// Takes over the pastes into `field` by its keys and the middle button
// (each is pasteinto's), the texts dropped on it and its input method's
// commits: each is taken whole, as it shows, or refused whole with the
// field's toolongmessage, nothing changed; never cut. A drop reports a move
// to its source only where it took the text as it came.
void guardpastes(QLineEdit* field, MessageShower showmessage);

// Pastes into `field` at its cursor or over its selection: the text is read
// through pastetext and then taken whole, as it shows, or refused whole with
// the field's toolongmessage (wholecharacters.h); never cut.
void pasteinto(QLineEdit* field, const MessageShower& showmessage,
               QClipboard::Mode mode = QClipboard::Clipboard);

// The clipboard's text for a paste from `from`, or nothing when there is none
// to take: while another paste's box is open, or once a box has said why
// (tessarin::msgClipboardSilent, or `toolong` for a text far longer than any field).
std::optional<QString> pastetext(QWidget* from, const MessageShower& showmessage,
                                 const tessarin::Message& toolong,
                                 QClipboard::Mode mode = QClipboard::Clipboard);

// Shows a paste's Message over `from`'s window, unless one is already open.
void showpastemessage(QWidget* from, const MessageShower& showmessage,
                      const tessarin::Message& message);
