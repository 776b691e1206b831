// 粘贴位模式 (Ctrl+Shift+V), 粘贴内存字节（小端）, 粘贴寄存器（字交换） and 按字序粘贴寄存器
// (ABCD, CDAB, BADC, DCBA) for the three bit fields: the clipboard read as one whole
// single-precision pattern fills all three, as one edit. Nothing
// converts by itself; a clipboard without a pattern gets a Message and changes no field.
#pragma once

#include "messagebox.h"
#include "pasteguard.h"

#include <QList>

class BitFields;
class QAction;

// Makes the paste items for `fields`, 粘贴位模式's key working in each field,
// and returns them for the fields' menus: the three items, then the word
// orders' submenu.
QList<QAction*> addpatternpaste(BitFields* fields, MessageShower showmessage);
