// The window as the offscreen tests drive it: a Form1 whose Messages are
// recorded instead of shown, its controls found by name, and the fixture that
// shows it.
#pragma once

#include "conversion/conversion.h"
#include "form1.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QStringList>
#include <QTest>
#include <gtest/gtest.h>
#include <ostream>
#include <vector>

// Failures print the texts, not their code units.
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

class RecordingForm1 {
public:
    // Each Message shown, and what the output held when it came.
    std::vector<tessarin::Message> shown;
    QStringList outputs;
    Form1 form{[this](QWidget*, const tessarin::Message& m) {
        shown.push_back(m);
        outputs << output();
    }};

    template <typename T = QWidget> T* get(const char* name) {
        return form.findChild<T*>(QLatin1String(name));
    }
    QLineEdit* edit(const char* name) { return get<QLineEdit>(name); }
    QString text(const char* name) { return edit(name)->text(); }
    QLabel* label2() { return get<QLabel>("Label2"); }
    QString output() { return label2()->text(); }
    void click(const char* name) { QTest::mouseClick(get(name), Qt::LeftButton); }

    // The six fields, Text1 to Text6 as given, the rest emptied.
    void fill(const QStringList& values) {
        const char* names[] = {"Text1", "Text2", "Text3", "Text4", "Text5", "Text6"};
        for (int i = 0; i < 6; ++i)
            edit(names[i])->setText(values.value(i));
    }
    // The bit fields alone, Text4 to Text6.
    void setbits(const QStringList& texts) {
        edit("Text4")->setText(texts.value(0));
        edit("Text5")->setText(texts.value(1));
        edit("Text6")->setText(texts.value(2));
    }
    QStringList bitfields() { return {text("Text4"), text("Text5"), text("Text6")}; }

    // A key as the keyboard sends it, to the field that has focus.
    void key(const char* name, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::ControlModifier) {
        edit(name)->setFocus();
        QTest::keyClick(edit(name), key, modifiers);
    }

    // An item of the output's menu.
    QAction* outputitem(const QString& caption) {
        for (QAction* action : label2()->actions())
            if (action->text() == caption)
                return action;
        return nullptr;
    }
    // What the output's item puts on the clipboard.
    QString copied(const QString& caption) {
        QGuiApplication::clipboard()->clear();
        outputitem(caption)->trigger();
        return QGuiApplication::clipboard()->text();
    }

    // The field's context menu, opened as a right click opens it; the caller closes it.
    QMenu* openmenu(QLineEdit* field) {
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5),
                                field->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(field, &event);
        return qobject_cast<QMenu*>(QApplication::activePopupWidget());
    }
    // The item of the field's menu whose caption starts with `caption`, the
    // menu closed again; `captions` collects every caption.
    QAction* menuitem(QLineEdit* field, const QString& caption, QStringList* captions = nullptr) {
        QMenu* menu = openmenu(field);
        if (!menu)
            return nullptr;
        QAction* found = nullptr;
        for (QAction* action : menu->actions()) {
            if (captions)
                *captions << action->text();
            if (!found && !action->isSeparator() && action->text().startsWith(caption))
                found = action;
        }
        menu->close();
        return found;
    }
};

// A test of the window, shown and active.
class Form1Test : public ::testing::Test, public RecordingForm1 {
protected:
    void SetUp() override {
        form.show();
        QApplication::setActiveWindow(&form);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    }
};
