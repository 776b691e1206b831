// The compiled-in images, made by resources/source/rawimages.py.
#pragma once

#include <QPixmap>
#include <QString>

// The image stored at `path` (a .rgba resource), or a null pixmap if none is
// there or it does not hold what its header says.
QPixmap compiledimage(const QString& path);
