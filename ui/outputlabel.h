// The output: the last conversion's text, selectable with the mouse but never
// focused, with its own menu (复制, 复制十六进制, 复制精确值, 复制为, 全选,
// 显示转换步骤…: the working, in a window of its own; 浮点运算…) and, after
// each conversion, the single's details as tooltip and accessible description.
// The menu opens from the keyboard too (menukey(), or the menu key where the
// focused control has none). Assistive tools read it as static text named by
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
class StepsWindow;

class OutputLabel : public QLabel {
    Q_OBJECT

public:
    explicit OutputLabel(QWidget* parent = nullptr);

    // Describes the single just converted, or says why none is; kept until
    // the next conversion succeeds, as the output is.
    void showdetails(const std::optional<tessarin::SingleDetails>& details);
    // The working of the conversion just made, for 显示转换步骤…; the steps
    // window follows it while open.
    void showsteps(const QString& steps);

    // The pattern the bit fields hold now, if any. 复制十六进制, 复制精确值 and
    // 复制为 copy the described single only while the fields hold it, never a
    // pattern the fields no longer show.
    void followpattern(std::optional<tessarin::Single> held);

    // The window-wide key that opens the output's menu.
    static QKeySequence menukey();

    // Opens the output's menu below its top left corner, as from the keyboard.
    void showmenu();

    // The accessibility factory for output labels, for QAccessible::installFactory.
    static QAccessibleInterface* accessiblefactory(const QString& classname, QObject* object);

signals:
    // 浮点运算… was chosen.
    void arithmeticrequested();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Appends an item to the menu, in the order it shows.
    QAction* addmenuitem(const QString& caption, std::function<void()> triggered);
    void copy();
    void selectall();
    void enablepatternitems();

    QAction* copyhex;
    QAction* copyexact;
    CopyAsMenu* copyas;
    QAction* showstepsitem;
    StepsWindow* stepswindow = nullptr; // made when first opened
    QString hex, exact, steps;
    std::optional<tessarin::Single> described, fields;
};
