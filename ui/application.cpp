#include "application.h"

#include "accessibility.h"
#include "fonts.h"
#include "outputlabel.h"
#include "translations.h"

#include <QAccessible>
#include <QApplication>

void setupapplication() {
    QApplication::setApplicationName(QStringLiteral("Tessarin"));
    QApplication::setDesktopFileName(QStringLiteral("io.github.tessarin.tessarin"));
    usechinesetexts();
    installwindowaccessibility();
    QAccessible::installFactory(OutputLabel::accessiblefactory);
    setapplicationfont();
}
