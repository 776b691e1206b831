#include "messagebox.h"

#include "fonts.h"
#include "translations.h"
#include "waylandframe.h"

#include <QMessageBox>

void showmessagebox(QWidget* parent, const tessarin::Message& message) {
    usechinesetexts(); // its one button reads 确定
    QMessageBox box(QMessageBox::Critical, qtext(message.title()), qtext(message.prompt()),
                    QMessageBox::Ok, parent);
    box.setTextFormat(Qt::PlainText);
    addtitlebar(&box);
    box.setFont(captionfont()); // not the desktop's message box font: the same box everywhere
    box.exec();
}
