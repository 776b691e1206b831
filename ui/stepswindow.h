// 转换步骤: the working of the last conversion, step by step, in one window
// that is reused and follows each new conversion while it is open. Its text
// is read-only, selectable and copyable; Esc closes it.
#pragma once

#include <QString>
#include <QWidget>

class QPlainTextEdit;

class StepsWindow : public QWidget {
    Q_OBJECT

public:
    // A window of its own, kept with `owner`'s window.
    explicit StepsWindow(QWidget* owner);

    // The working to show, now if the window is open, else when it opens.
    void setsteps(const QString& steps);
    // Shows the window, or brings it forward when it is open already.
    void open();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void copyall();

    QPlainTextEdit* view;
};
