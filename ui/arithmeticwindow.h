// 浮点运算: x + − × ÷ y in single or double precision, in any rounding
// direction, worked as the books do it and shown as it is typed. The window
// changes nothing in the main window but for 写入主窗口, which writes a
// single's result into the bit fields as one undoable edit. Esc closes it.
#pragma once

#include "formats/single.h"
#include "messagebox.h"

#include <QString>
#include <QWidget>
#include <optional>

class BitFields;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTextBrowser;

class ArithmeticWindow : public QWidget {
    Q_OBJECT

public:
    // A window of its own, kept with `owner`'s window; its result goes to
    // `bitfields`; a paste too long for x or y is refused with a Message.
    ArithmeticWindow(BitFields* bitfields, MessageShower showmessage, QWidget* owner);

    // Shows the window, or brings it forward, with `x` (the main window's
    // single) as x in single precision when given; y takes the keyboard then.
    void open(std::optional<tessarin::Single> x);

signals:
    // The result has been written into the bit fields.
    void sent();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void work();
    void copyall();
    void send();

    BitFields* bitfields;
    QLineEdit* xfield;
    QComboBox* operation;
    QLineEdit* yfield;
    QRadioButton* single;
    QRadioButton* twice;
    QComboBox* rounding;
    QLabel* problem; // why x or y is no operand
    QTextBrowser* view;
    QPushButton* sendbutton;
    QPushButton* copybutton;
    QString plain, rich;                    // the working as shown, for 全部复制
    std::optional<tessarin::Single> result; // a single's result, for 写入主窗口
};
