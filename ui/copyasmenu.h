// 复制为 (copy as): the single just described, in the forms engineers paste
// into C source, memory dumps and register tables, each item showing the text
// it copies; the registers in all four word orders in a menu of their own.
#pragma once

#include "formats/single.h"
#include "text/text.h"

#include <QMenu>
#include <functional>
#include <optional>
#include <vector>

class CopyAsMenu : public QMenu {
public:
    explicit CopyAsMenu(QWidget* parent = nullptr);

    // The single to copy, or none: then the whole menu is disabled.
    void setsingle(std::optional<tessarin::Single> single);

private:
    struct Item {
        QAction* action;
        QString caption;
        std::function<tessarin::Text(tessarin::Single)> write;
    };
    void additem(QMenu* menu, const QString& caption,
                 std::function<tessarin::Text(tessarin::Single)> write);

    std::vector<Item> items;
};
