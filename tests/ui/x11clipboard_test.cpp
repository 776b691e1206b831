// The X11 clipboard probe against servers that do not answer: it gives up at
// its deadline, connecting included, and says it got no answer.
#include "platform/x11.h"

#include <chrono>
#include <cstdlib>
#include <gtest/gtest.h>
#include <string>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

using namespace std::chrono_literals;

// A display whose socket takes connections and never greets, as a server
// that hangs does.
class HungServer {
public:
    HungServer() : display(900 + getpid() % 90) {
        mkdir("/tmp/.X11-unix", 01777);
        path = "/tmp/.X11-unix/X" + std::to_string(display);
        unlink(path.c_str());
        socketfd = socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        path.copy(address.sun_path, sizeof address.sun_path - 1);
        bound = bind(socketfd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
                listen(socketfd, 4) == 0;
    }
    ~HungServer() {
        close(socketfd);
        unlink(path.c_str());
    }
    std::string name() const { return std::string(":").append(std::to_string(display)); }

    int display;
    std::string path;
    int socketfd;
    bool bound;
};

std::chrono::milliseconds timed(X11Selection& result, std::chrono::milliseconds wait) {
    auto start = std::chrono::steady_clock::now();
    result = x11selection(false, wait);
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() -
                                                                 start);
}

} // namespace

TEST(X11Clipboard, AServerThatNeverGreetsIsGivenUpAtTheDeadline) {
    HungServer server;
    ASSERT_TRUE(server.bound);
    setenv("DISPLAY", server.name().c_str(), 1);
    X11Selection result{X11Selection::Outcome::text};
    EXPECT_LT(timed(result, 300ms), 1000ms);
    EXPECT_EQ(result.outcome, X11Selection::Outcome::silent);
}

TEST(X11Clipboard, NoServerLeavesTheReadToTheToolkit) {
    HungServer server; // its socket closed below: nothing listens there
    close(server.socketfd);
    unlink(server.path.c_str());
    setenv("DISPLAY", server.name().c_str(), 1);
    X11Selection result{X11Selection::Outcome::text};
    EXPECT_LT(timed(result, 300ms), 1000ms);
    EXPECT_EQ(result.outcome, X11Selection::Outcome::unreachable);
}
