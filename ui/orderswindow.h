// 比较各字序: registers or bytes read in every order at once, side by side:
// each order's name as the menus give it, the hex, the value and its class,
// ranked by 期望值 and with the readings no device would send marked. The
// registers come from the clipboard, read once when the window opens, and
// can be typed or edited here. Choosing a single's row writes it into the
// bit fields as one edit; a double's row copies its hex. Esc closes it.
#pragma once

#include "details/orderreadings.h"
#include "messagebox.h"

#include <QWidget>
#include <optional>

class BitFields;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTreeWidget;

class OrdersWindow : public QWidget {
    Q_OBJECT

public:
    // A window of its own, kept with `owner`'s window; it writes into `fields`.
    OrdersWindow(BitFields* fields, MessageShower showmessage, QWidget* owner);

    // Reads the clipboard once, into the registers when it holds registers
    // or bytes, and shows the window, or brings it forward.
    void openwithclipboard();

signals:
    // A single's row is in the bit fields now.
    void written();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void createcontrols();
    void placecontrols();
    void readfields();
    void showrows();
    const tessarin::OrderReading* currentrow() const;
    void followcurrent();
    void choose();
    void copy(const QString& text);
    void say(const QString& what); // before the description, until the next edit

    BitFields* fields;
    MessageShower showmessage;
    QLineEdit* registers;
    QRadioButton* asregisters;
    QRadioButton* asbytes;
    QLineEdit* expected;
    QLabel* status;
    QTreeWidget* rows;
    QPushButton* writebits;
    QPushButton* copyhex;
    QPushButton* copyvalue;
    QPushButton* closebutton;
    std::optional<tessarin::OrderReadings> readings; // what the fields hold, if they read
    QString description;                             // what the rows are
    QString note; // what the clipboard held or what was done, until the next edit
};
