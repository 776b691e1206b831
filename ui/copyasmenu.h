// 复制为 (copy as): the single just described, in the forms engineers paste
// into C source, memory dumps and register tables, each item showing the text
// it copies.
#pragma once

#include "single.h"

#include <QMenu>
#include <optional>

class CopyAsMenu : public QMenu {
public:
    explicit CopyAsMenu(QWidget* parent = nullptr);

    // The single to copy, or none: then the whole menu is disabled.
    void setsingle(std::optional<tessarin::Single> single);
};
