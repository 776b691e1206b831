// The converter window: a decimal form, the three bit fields of a single,
// an output label and three buttons. The window reads fields, calls the
// conversion core, writes fields (the bit fields through their owner) and
// shows Messages; beyond them it holds only the last conversion's working,
// for 显示转换步骤… (Ctrl+T) and its window.
#pragma once

#include "messagebox.h"
#include "stepswindow.h"

#include <QWidget>

class ArithmeticWindow;
class BitCells;
class BitFields;
class OrdersWindow;
class OutputLabel;
class QAction;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

class Form1 : public QWidget {
    Q_OBJECT

public:
    explicit Form1(MessageShower showmessage = showmessagebox, QWidget* parent = nullptr);

protected:
    // The menu key or Shift+F10 where the focused control has no menu of its
    // own (a button): the output's menu.
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void createcontrols();
    void placecontrols();
    void settaborder();
    void connectactions();

    void Command1_Click(); // bits to decimal
    void Command2_Click(); // decimal to bits
    void Command3_Click(); // clear the input fields
    void compareorders();  // 比较各字序… in the bit fields' menu

    // What the working of the conversion just made is made from, or
    // NoWorking when there is none to open; the steps window follows it while
    // open.
    void showsteps(WorkingSource source);
    // No working, with the output emptied: 显示转换步骤… waits for a conversion.
    void forgetsteps();
    void opensteps();
    // 浮点运算, x the fields' single.
    void openarithmetic();

    MessageShower showmessage;

    BitCells* Picture1;
    QGroupBox* Frame1;
    QLineEdit* Text1;
    QLineEdit* Text2;
    QLabel* Label1;
    QLineEdit* Text3;
    QGroupBox* Frame2;
    QLineEdit* Text4;
    QLineEdit* Text5;
    QLineEdit* Text6;
    BitFields* bitfields; // Text4 to Text6 and their pattern
    QGroupBox* Frame3;
    OutputLabel* Label2;
    QPushButton* Command1;
    QPushButton* Command2;
    QPushButton* Command3;
    QAction* showstepsitem;
    StepsWindow* stepswindow = nullptr; // made when first opened
    WorkingSource steps;
    OrdersWindow* orderswindow = nullptr;   // made when first opened
    ArithmeticWindow* arithmetic = nullptr; // 浮点运算, made when first opened
};
