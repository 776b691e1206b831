// paintwatch PROGRAM [ARG...]: starts PROGRAM on the current X display and
// waits for its first finished paint: drawing on a window it created (seen
// through the DAMAGE extension from the window's creation on), followed by
// 400 ms without any. Prints five numbers: the milliseconds from the start to
// the end of that paint, the processor milliseconds the program had used by
// then (every thread, user and system) and its resident memory in KiB then;
// then the same two once the 400 ms are over, just before it is killed, which
// counts whatever the program put off until after its first paint.
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <poll.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/damage.h>
#include <xcb/xcb.h>

namespace {

using Clock = std::chrono::steady_clock;
constexpr auto kQuiet = std::chrono::milliseconds(400);
constexpr auto kDeadline = std::chrono::seconds(20);

long residentkib(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmRSS:", 0) == 0)
            return std::stol(line.substr(6));
    return -1;
}

double milliseconds(Clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

double milliseconds(const timeval& t) {
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_usec) / 1e3;
}

// The processor time of every thread of `pid`, those ended included.
double processormilliseconds(clockid_t clock) {
    timespec t{};
    if (clock_gettime(clock, &t) != 0)
        return -1;
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

bool havedamage(xcb_connection_t* connection) {
    const xcb_query_extension_reply_t* extension =
        xcb_get_extension_data(connection, &xcb_damage_id);
    if (!extension || !extension->present)
        return false;
    auto* version = xcb_damage_query_version_reply(
        connection, xcb_damage_query_version(connection, 1, 1), nullptr);
    bool answered = version != nullptr;
    std::free(version);
    return answered;
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc < 2)
        return 2;
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    for (int retry = 0; retry < 50 && xcb_connection_has_error(connection); ++retry) {
        xcb_disconnect(connection); // a busy server may refuse a connection now and then
        usleep(20000);
        connection = xcb_connect(nullptr, nullptr);
    }
    if (int error = xcb_connection_has_error(connection)) {
        std::fprintf(stderr, "paintwatch: cannot connect to the X display (%d)\n", error);
        return 1;
    }
    if (!havedamage(connection)) {
        std::fprintf(stderr, "paintwatch: the X display has no DAMAGE extension\n");
        return 1;
    }
    uint8_t damagenotify =
        xcb_get_extension_data(connection, &xcb_damage_id)->first_event + XCB_DAMAGE_NOTIFY;
    xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(connection, root, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(connection);

    auto start = Clock::now();
    pid_t child = fork();
    if (child == 0) {
        execv(argv[1], argv + 1);
        _exit(127);
    }

    clockid_t processor{};
    if (clock_getcpuclockid(child, &processor) != 0) {
        std::fprintf(stderr, "paintwatch: cannot read the processor time of %s\n", argv[1]);
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        return 1;
    }

    pollfd display{xcb_get_file_descriptor(connection), POLLIN, 0};
    bool painted = false;
    Clock::time_point lastpaint;
    double processoratpaint = 0;
    long rssatpaint = 0;
    for (;;) {
        bool paintednow = false;
        while (xcb_generic_event_t* event = xcb_poll_for_event(connection)) {
            uint8_t type = event->response_type & 0x7F;
            if (type == XCB_CREATE_NOTIFY) {
                auto* created = reinterpret_cast<xcb_create_notify_event_t*>(event);
                xcb_damage_create(connection, xcb_generate_id(connection), created->window,
                                  XCB_DAMAGE_REPORT_LEVEL_RAW_RECTANGLES);
                xcb_flush(connection);
            } else if (type == damagenotify) {
                painted = paintednow = true;
                lastpaint = Clock::now();
            }
            std::free(event);
        }
        if (paintednow) { // sampled once per batch of events, to disturb it little
            processoratpaint = processormilliseconds(processor);
            rssatpaint = residentkib(child);
        }
        auto now = Clock::now();
        if (painted && now - lastpaint >= kQuiet)
            break;
        if (now - start > kDeadline || xcb_connection_has_error(connection)) {
            std::fprintf(stderr, "paintwatch: %s never finished a paint\n", argv[1]);
            kill(child, SIGKILL);
            waitpid(child, nullptr, 0);
            return 1;
        }
        auto wait = painted ? lastpaint + kQuiet - now : std::chrono::milliseconds(100);
        poll(&display, 1,
             static_cast<int>(std::chrono::ceil<std::chrono::milliseconds>(wait).count()));
    }

    long rss = residentkib(child);
    kill(child, SIGKILL);
    rusage usage{};
    wait4(child, nullptr, 0, &usage);
    std::printf("%.1f %.1f %ld %.1f %ld\n", milliseconds(lastpaint - start), processoratpaint,
                rssatpaint, milliseconds(usage.ru_utime) + milliseconds(usage.ru_stime), rss);
    xcb_disconnect(connection);
    return 0;
}
