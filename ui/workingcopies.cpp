#include "workingcopies.h"

#include "qtext.h"
#include "writers/writers.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QPageLayout>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QSaveFile>
#include <QTextDocument>

namespace {

const QMarginsF kMargins(18, 16, 18, 16); // millimetres

// The working on pages, in the window's face and black on white whatever the
// desktop's palette; page numbers at the foot.
void typeset(const tessarin::Document& document, const QFont& font, QPagedPaintDevice* device) {
    QTextDocument text;
    text.setDefaultFont(font);
    text.setHtml(qtext(tessarin::html(document)));
    text.print(device);
}

} // namespace

void copyworking(const tessarin::Document& document) {
    auto* data = new QMimeData;
    data->setText(qtext(tessarin::plaintext(document)));
    data->setHtml(qtext(tessarin::html(document)));
    QGuiApplication::clipboard()->setMimeData(data);
}

bool saveworking(const tessarin::Document& document, const QString& path, const QFont& font,
                 QString* reason) {
    QSaveFile file(path); // written beside it, then put in its place
    if (!file.open(QIODevice::WriteOnly)) {
        if (reason)
            *reason = file.errorString();
        return false;
    }
    if (path.endsWith(QStringLiteral(".md"), Qt::CaseInsensitive)) {
        file.write(qtext(tessarin::markdown(document)).toUtf8());
    } else {
        QPdfWriter pdf(&file);
        pdf.setTitle(QStringLiteral("转换步骤"));
        pdf.setCreator(QStringLiteral("Tessarin"));
        pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, kMargins,
                                      QPageLayout::Millimeter));
        typeset(document, font, &pdf);
    }
    if (!file.commit()) {
        if (reason)
            *reason = file.errorString();
        return false;
    }
    return true;
}

void printworking(const tessarin::Document& document, const QFont& font, QWidget* parent) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(QStringLiteral("转换步骤"));
    printer.setPageMargins(kMargins, QPageLayout::Millimeter);
    QPrintDialog dialog(&printer, parent);
    dialog.setWindowTitle(QStringLiteral("打印转换步骤"));
    if (dialog.exec() == QDialog::Accepted)
        typeset(document, font, &printer);
}
