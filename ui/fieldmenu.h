// A field's context menu, and the one answer to its request: 撤销, 重做, 剪切,
// 复制, 粘贴, 删除 and 全选, with the toolkit's own texts, shortcuts, icons and
// states, then the sections added for the field. It opens without reading the
// clipboard, which the toolkit's own menu does to decide whether 粘贴 is
// enabled: 粘贴 is enabled in any editable field, and pastes as its keys do
// (pasteguard.h).
#pragma once

#include "edithistory.h"
#include "messagebox.h"

#include <QList>
#include <QObject>

class QAction;
class QLineEdit;
class QMenu;

class FieldMenu : public QObject {
public:
    // Answers `field`'s context menu; `history`, if any, outlives the field.
    FieldMenu(QLineEdit* field, MessageShower showmessage, EditHistory* history = nullptr);

    // Items shown after the standard ones (and the sections before), set
    // apart by a separator, in this order.
    void addsection(const QList<QAction*>& items);

    // The menu as it opens now; the caller owns it.
    QMenu* create() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLineEdit* field;
    MessageShower showmessage;
    EditHistory* history;
    QList<QList<QAction*>> sections;
};
