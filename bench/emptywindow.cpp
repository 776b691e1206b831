// The floors for start-up: an empty Qt window of Tessarin's size, nothing
// else; with the argument "text", the same window with one Chinese caption,
// which costs the toolkit's font set-up that any text needs.
#include <QApplication>
#include <QLabel>
#include <QWidget>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Empty"));
    window.setFixedSize(288, 375);
    if (argc > 1 && QLatin1String(argv[1]) == "text")
        new QLabel(QStringLiteral("十进制格式浮点数："), &window);
    window.show();
    return app.exec();
}
