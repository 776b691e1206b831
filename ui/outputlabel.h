// The output: the last conversion's text, selectable with the mouse but never
// focused, with its own menu (复制, 复制十六进制, 复制精确值, 复制为, 全选,
// then the actions added to it) and, after each conversion, the single's
// details as tooltip and accessible description.
// The menu opens from the keyboard too (menukey(), and showmenu() for the
// window's menu key). Assistive tools read it as static text named by
// what it shows, with the menu as its action.
#pragma once

#include "details/singledetails.h"

#include <QKeySequence>
#include <QLabel>
#include <QString>
#include <functional>
#include <optional>

class QAccessibleInterface;
class CopyAsMenu;
class QAction;

class OutputLabel : public QLabel {
    Q_OBJECT

public:
    explicit OutputLabel(QWidget* parent = nullptr);

    // Describes the single just converted, or says why none is; kept until
    // the next conversion succeeds, as the output is.
    void showdetails(const std::optional<tessarin::SingleDetails>& details);
    // The pattern the bit fields hold now, if any. The tooltip and the
    // accessible description tell, and 复制十六进制, 复制精确值 and 复制为 copy,
    // the described single only while the fields hold it (the tooltip saying
    // why none is while they hold none), never a pattern they no longer show.
    void followpattern(std::optional<tessarin::Single> held);

    // The window-wide key that opens the output's menu.
    static QKeySequence menukey();

    // Opens the output's menu below its top left corner, as from the keyboard.
    void showmenu();

    // The accessibility factory for output labels, for QAccessible::installFactory.
    static QAccessibleInterface* accessiblefactory(const QString& classname, QObject* object);

private:
    // Appends an item to the menu, in the order it shows.
    QAction* addmenuitem(const QString& caption, std::function<void()> triggered);
    void copy();
    void selectall();
    void followfields();

    QAction* copyhex;
    QAction* copyexact;
    CopyAsMenu* copyas;
    QString hex, exact, summary;
    std::optional<tessarin::Single> described, fields;
};
