// Whether fontconfig's whole configuration can be read, found out by a copy
// of the program before the window's thread reads it. A read may never end
// (a configuration file of /dev/zero, read until memory runs out) or take
// minutes (a font directory of the whole system, with no cache): in the copy
// it holds up nothing and ends at a deadline. Its process is its own, so
// fontconfig still runs on one thread of this one.
#include "platform.h"

#include <QCoreApplication>
#include <QObject>
#include <QSocketNotifier>
#include <QTimer>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <fontconfig/fontconfig.h>
#include <functional>
#ifdef __linux__
#include <sys/prctl.h>
#endif
#include <sys/resource.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// How long the read may take: a desktop's takes milliseconds with its caches,
// a first scan of a few thousand new fonts some seconds (and leaves caches
// that make the window's own read quick).
constexpr int kSeconds = 10;
// What the copy may allocate beyond what it holds when it starts: a read of
// an endless file grows by half a gigabyte a second.
constexpr rlim_t kMemory = rlim_t(256) << 20;

constexpr char kReadable = 'y';

// The copy's data segment, from /proc on Linux; nothing elsewhere. Read
// without allocating: the copy of a process with threads may not.
rlim_t datasize() {
#ifdef __linux__
    int file = open("/proc/self/statm", O_RDONLY | O_CLOEXEC);
    if (file < 0)
        return 0;
    char text[128] = {};
    ssize_t length = read(file, text, sizeof text - 1);
    close(file);
    // size resident shared text lib data: pages
    char* at = text;
    unsigned long field = 0;
    for (int i = 0; length > 0 && i < 6; ++i)
        field = std::strtoul(at, &at, 10);
    return rlim_t(field) * rlim_t(sysconf(_SC_PAGESIZE));
#else
    return 0;
#endif
}

// In the copy: reads the configuration as the window will, and answers on
// `answer` only if it could. fontconfig's own complaints are left to the
// window's read, so that they show once.
[[noreturn]] void probe(int answer, pid_t program) {
#ifdef __linux__
    prctl(PR_SET_PDEATHSIG, SIGKILL); // the copy ends with the program
    if (getppid() != program)         // gone already
        _exit(0);
#endif
    std::signal(SIGALRM, SIG_DFL);
    sigset_t unblocked;
    sigemptyset(&unblocked);
    sigaddset(&unblocked, SIGALRM);
    sigprocmask(SIG_UNBLOCK, &unblocked, nullptr);
    alarm(kSeconds + 1); // should the window have gone unnoticed
    if (rlim_t data = datasize()) {
        rlimit limit{data + kMemory, data + kMemory};
        setrlimit(RLIMIT_DATA, &limit);
    }
    int null = open("/dev/null", O_WRONLY);
    if (null >= 0)
        dup2(null, STDERR_FILENO);
    // The window's read (FcInitLoadConfigAndFonts) falls back to a default
    // configuration when the files cannot be read: only a read of the files
    // themselves says that they can.
    FcConfig* files = FcConfigCreate();
    if (files && FcConfigParseAndLoad(files, nullptr, FcTrue) && FcInitLoadConfigAndFonts()) {
        ssize_t written = write(answer, &kReadable, 1);
        (void)written;
    }
    _exit(0);
}

class Probe final : public QObject {
public:
    Probe(pid_t child, int answer, std::function<void()> then)
        : QObject(qApp), child(child), answer(answer), then(std::move(then)),
          notifier(answer, QSocketNotifier::Read) {
        connect(&notifier, &QSocketNotifier::activated, this, &Probe::answered);
        deadline.setSingleShot(true);
        connect(&deadline, &QTimer::timeout, this, [this] {
            kill(this->child, SIGKILL); // its end then closes
            decide(false);
        });
        deadline.start(std::chrono::seconds(kSeconds));
    }

    ~Probe() override {
        if (child > 0)
            kill(child, SIGKILL);
        close(answer);
    }

private:
    // A byte, or the end when the copy is gone (or, killed, is going).
    void answered() {
        char byte = 0;
        ssize_t length = read(answer, &byte, 1);
        if (length < 0 && errno == EINTR)
            return;
        if (length == 1) {
            decide(byte == kReadable);
            return;
        }
        notifier.setEnabled(false);
        waitpid(child, nullptr, 0); // it has closed its end: it is ending
        child = 0;
        decide(false);
        deleteLater();
    }

    void decide(bool readable) {
        if (decided)
            return;
        decided = true;
        deadline.stop();
        if (readable) {
            then();
            return;
        }
        std::fprintf(stderr,
                     "tessarin: fontconfig's configuration could not be read within %d s; the "
                     "window keeps its own faces, without the installed fonts for characters "
                     "they lack\n",
                     kSeconds);
    }

    pid_t child;
    int answer;
    std::function<void()> then; // the window's read
    QSocketNotifier notifier;
    QTimer deadline;
    bool decided = false;
};

} // namespace

namespace platform {

void whenfontconfigurationreadable(std::function<void()> read) {
    int ends[2];
    if (pipe2(ends, O_CLOEXEC) != 0) {
        read();
        return;
    }
    const pid_t program = getpid();
    pid_t child = fork();
    if (child == 0) {
        close(ends[0]);
        probe(ends[1], program);
    }
    close(ends[1]);
    if (child < 0) {
        close(ends[0]);
        read(); // no copy to try it in: as before, on this thread
        return;
    }
    new Probe(child, ends[0], std::move(read));
}

} // namespace platform
