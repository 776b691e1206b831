#include "messagebox.h"

#include <QMessageBox>

void showmessagebox(QWidget* parent, const tessarin::Message& message) {
    QMessageBox box(QMessageBox::Critical, qtext(message.title()), qtext(message.prompt()),
                    QMessageBox::Ok, parent);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}
