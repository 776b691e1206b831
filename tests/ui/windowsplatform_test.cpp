// The window as the Windows platform shows it: owned by a window that is
// never shown, so Windows gives it no taskbar button, and still ending the
// program when it closes; and the clipboard read within its wait.
#include "form1.h"
#include "platform/platform.h"

#include <QApplication>
#include <QTimer>
#include <chrono>
#include <cwchar>
#include <future>
#include <gtest/gtest.h>
#include <thread>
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

// A window of the test's own that holds the clipboard, as another program would.
HWND clipboardowner() {
    return CreateWindowExW(0, L"STATIC", L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr,
                           nullptr);
}

// The clipboard's text as another program left it: read, its line ends as
// the toolkit gives them.
TEST_F(WindowsPlatformTest, AnotherProgramsTextIsRead) {
    HWND owner = clipboardowner();
    ASSERT_NE(owner, nullptr);
    const wchar_t text[] = L"1.5\r\n2";
    HGLOBAL data = GlobalAlloc(GMEM_MOVEABLE, sizeof text);
    ASSERT_NE(data, nullptr);
    std::wmemcpy(static_cast<wchar_t*>(GlobalLock(data)), text, std::size(text));
    GlobalUnlock(data);
    ASSERT_TRUE(OpenClipboard(owner));
    EmptyClipboard();
    SetClipboardData(CF_UNICODETEXT, data);
    CloseClipboard();
    platform::ClipboardText read =
        platform::clipboardtext(QClipboard::Clipboard, std::chrono::milliseconds(1000));
    EXPECT_EQ(read.outcome, platform::ClipboardText::Outcome::text);
    EXPECT_EQ(read.text, QStringLiteral("1.5\n2"));
    DestroyWindow(owner);
}

// A program that holds the clipboard, renders its text only when asked and
// never answers: the read gives up at its wait, with no text.
TEST_F(WindowsPlatformTest, AClipboardOwnerThatNeverAnswersIsGivenUpInTime) {
    std::promise<void> held, release;
    std::thread owner([&] {
        HWND window = clipboardowner();
        if (window && OpenClipboard(window)) {
            EmptyClipboard();
            SetClipboardData(CF_UNICODETEXT, nullptr); // rendered when asked
            CloseClipboard();
        }
        held.set_value();
        release.get_future().wait(); // no messages read meanwhile: hung
        DestroyWindow(window);
    });
    held.get_future().wait();
    const auto start = std::chrono::steady_clock::now();
    platform::ClipboardText read =
        platform::clipboardtext(QClipboard::Clipboard, std::chrono::milliseconds(500));
    const auto took = std::chrono::steady_clock::now() - start;
    EXPECT_LT(took, std::chrono::seconds(2));
    EXPECT_TRUE(read.outcome == platform::ClipboardText::Outcome::silent || read.text.isEmpty());
    release.set_value();
    owner.join();
}

} // namespace
