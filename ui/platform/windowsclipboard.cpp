#include "windowsclipboard.h"

#include <algorithm>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>
#include <windows.h>

namespace {

using Clock = std::chrono::steady_clock;
using Outcome = platform::ClipboardText::Outcome;

// As on X11: longer than any text a field could take even with invisible
// characters in it, and short enough to be read well within the wait.
constexpr std::size_t kLongestText = 1 << 20; // UTF-16 units

// Another program may have the clipboard open for a moment: tried again
// until the deadline.
bool openclipboard(Clock::time_point deadline) {
    while (!OpenClipboard(nullptr)) {
        if (Clock::now() >= deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return true;
}

// The text as the toolkit gives it: up to its terminating zero, each CR LF
// one line break. GetClipboardData waits for an owner that renders the text
// only now.
platform::ClipboardText readclipboard(Clock::time_point deadline) {
    if (!openclipboard(deadline))
        return {Outcome::silent};
    platform::ClipboardText result{Outcome::text};
    if (HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
        const std::size_t units = GlobalSize(data) / sizeof(wchar_t);
        if (units > kLongestText + 1) {
            result = {Outcome::toolong};
        } else if (const auto* text = static_cast<const wchar_t*>(GlobalLock(data))) {
            const wchar_t* end = std::find(text, text + units, L'\0');
            result.text = QString::fromWCharArray(text, static_cast<qsizetype>(end - text));
            GlobalUnlock(data);
            result.text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        }
    }
    CloseClipboard();
    return result;
}

// What the reading thread found, handed over under the lock; the thread
// keeps its share when it is given up, and finishes whenever the owner answers.
struct Reading {
    std::mutex mutex;
    std::condition_variable ready;
    bool done = false;
    platform::ClipboardText result{Outcome::silent};
};

} // namespace

platform::ClipboardText windowsclipboardtext(std::chrono::milliseconds wait) {
    const auto deadline = Clock::now() + wait;
    auto reading = std::make_shared<Reading>();
    std::thread([reading, deadline] {
        platform::ClipboardText result = readclipboard(deadline);
        std::lock_guard lock(reading->mutex);
        reading->result = std::move(result);
        reading->done = true;
        reading->ready.notify_one();
    }).detach();
    std::unique_lock lock(reading->mutex);
    if (!reading->ready.wait_until(lock, deadline, [&] { return reading->done; }))
        return {Outcome::silent};
    return reading->result;
}
