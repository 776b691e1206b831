// The window as the Windows platform shows it: owned by a window that is
// never shown, so Windows gives it no taskbar button, and still ending the
// program when it closes.
#include "form1.h"
#include "platform/platform.h"

#include <QApplication>
#include <QTimer>
#include <gtest/gtest.h>
#include <windows.h>

namespace {

class WindowsPlatformTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (QGuiApplication::platformName() != QLatin1String("windows"))
            GTEST_SKIP() << "needs the windows platform, not "
                         << qPrintable(QGuiApplication::platformName());
    }
};

TEST_F(WindowsPlatformTest, OwnedByAHiddenWindowAndNoAppWindowStyle) {
    Form1 form;
    platform::showwindow(&form);
    auto hwnd = reinterpret_cast<HWND>(form.winId());
    HWND owner = GetWindow(hwnd, GW_OWNER);
    ASSERT_NE(owner, nullptr) << "an unowned window gets a taskbar button";
    EXPECT_FALSE(IsWindowVisible(owner));
    EXPECT_FALSE(GetWindowLongPtrW(hwnd, GWL_EXSTYLE) & WS_EX_APPWINDOW);
    EXPECT_TRUE(IsWindowVisible(hwnd));
}

TEST_F(WindowsPlatformTest, ClosingTheWindowEndsTheEventLoop) {
    Form1 form;
    platform::showwindow(&form);
    QTimer::singleShot(0, &form, [&form] { form.close(); });
    // Should the close not end it, this ends the loop with a failing status.
    QTimer deadline;
    deadline.setSingleShot(true);
    QObject::connect(&deadline, &QTimer::timeout, [] { QCoreApplication::exit(1); });
    deadline.start(10000);
    EXPECT_EQ(QApplication::exec(), 0);
}

} // namespace
