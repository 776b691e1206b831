#include "messagebox.h"

#include "fonts.h"
#include "platform/platform.h"
#include "qtext.h"

#include <QMessageBox>

void showmessagebox(QWidget* parent, const tessarin::Message& message) {
    QMessageBox box(QMessageBox::Critical, qtext(message.title()), qtext(message.prompt()),
                    QMessageBox::Ok, parent);
    box.setTextFormat(Qt::PlainText);
    platform::preparedialog(&box);
    box.setFont(captionfont()); // not the desktop's message box font: the same box everywhere
    box.exec();
}
