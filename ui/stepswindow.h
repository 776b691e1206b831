// 转换步骤: the working of the last conversion, step by step, as rich text,
// with a picture of its rounding, in one window that is reused and follows
// each new conversion while it is open. 二进制's working is worked again
// under the rounding direction and precision chosen here (the main window
// always converts to nearest, single); 十进制's has no choice to make. The
// working copies whole as plain and rich text, saves as PDF or Markdown and
// prints; Esc closes the window.
#pragma once

#include "working/decodeworking.h"
#include "writers/document.h"

#include <QWidget>
#include <variant>

class QButtonGroup;
class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QTextEdit;
class RoundingPicture;

// What a working is made from: nothing yet (or no more), the number 二进制
// read, or 十进制's working.
struct NoWorking {};
using WorkingSource = std::variant<NoWorking, tessarin::TypedNumber, tessarin::DecodeWorking>;

class StepsWindow : public QWidget {
    Q_OBJECT

public:
    // A window of its own, kept with `owner`'s window.
    explicit StepsWindow(QWidget* owner);

    // The working to show, now if the window is open, else when it opens.
    void setsource(WorkingSource source);
    // Shows the window, or brings it forward when it is open already.
    void open();

    // 另存为…'s work without its dialog: PDF, or Markdown for a ".md" path.
    bool save(const QString& path, QString* reason = nullptr) const;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void createcontrols();
    void placecontrols();
    void rework(); // the working again, from the source and the choices
    void bringdecisionintoview();
    void copyall();
    void saveas();
    void print();

    WorkingSource source;
    bool stale = true; // the source or a choice changed while the window was closed
    tessarin::Document working;

    QLabel* directionlabel;
    QComboBox* direction;
    QLabel* precisionlabel;
    QRadioButton* single;
    QRadioButton* twice;
    QButtonGroup* precision;
    RoundingPicture* picture;
    QTextEdit* view;
    QPushButton* copy;
    QPushButton* saving;
    QPushButton* printing;
    QPushButton* closing;
};
