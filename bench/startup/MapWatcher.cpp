// Starts a program and prints, in microseconds, how long it took until its
// top-level window of the given size was mapped on the X display, then the
// program's peak resident memory in kilobytes; the program is then ended.
// Usage: map_watcher WIDTH HEIGHT PROGRAM [ARGUMENTS...]
#include <xcb/xcb.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <poll.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace
{

long peakResidentKb(pid_t pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmHWM:", 0) == 0)
            return std::strtol(line.c_str() + 6, nullptr, 10);
    return -1;
}

bool hasSize(xcb_connection_t *connection, xcb_window_t window, int width, int height)
{
    xcb_get_geometry_reply_t *geometry
        = xcb_get_geometry_reply(connection, xcb_get_geometry(connection, window), nullptr);
    if (!geometry)
        return false;
    const bool same = geometry->width == width && geometry->height == height;
    std::free(geometry);
    return same;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc < 4) {
        std::fprintf(stderr, "usage: %s WIDTH HEIGHT PROGRAM [ARGUMENTS...]\n", argv[0]);
        return 2;
    }
    const int width = std::atoi(argv[1]);
    const int height = std::atoi(argv[2]);

    xcb_connection_t *connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection)) {
        std::fprintf(stderr, "cannot open the display\n");
        return 2;
    }
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    const uint32_t events = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(connection, root, XCB_CW_EVENT_MASK, &events);
    xcb_flush(connection);

    const auto start = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child == 0) {
        close(xcb_get_file_descriptor(connection));
        execvp(argv[3], argv + 3);
        _exit(127);
    }

    long elapsed = -1;
    pollfd display { xcb_get_file_descriptor(connection), POLLIN, 0 };
    while (elapsed < 0) {
        int status = 0;
        if (waitpid(child, &status, WNOHANG) == child) {
            std::fprintf(stderr, "the program ended before its window was mapped\n");
            return 1;
        }
        if (std::chrono::steady_clock::now() - start > std::chrono::seconds(20)) {
            std::fprintf(stderr, "no window after 20 s\n");
            kill(child, SIGKILL);
            waitpid(child, nullptr, 0);
            return 1;
        }
        poll(&display, 1, 50);
        if (xcb_connection_has_error(connection))
            return 2;
        while (xcb_generic_event_t *event = xcb_poll_for_event(connection)) {
            const uint8_t type = event->response_type & ~0x80;
            if (type == XCB_MAP_NOTIFY) {
                const auto *map = reinterpret_cast<xcb_map_notify_event_t *>(event);
                // Menus and tool tips are override-redirect; the window looked
                // for is the one of the given size.
                if (elapsed < 0 && !map->override_redirect) {
                    const auto now = std::chrono::steady_clock::now();
                    if (hasSize(connection, map->window, width, height))
                        elapsed = std::chrono::duration_cast<std::chrono::microseconds>(now - start).count();
                }
            }
            std::free(event);
        }
    }
    // Let it settle so its peak memory includes the first paint.
    usleep(200 * 1000);
    const long peak = peakResidentKb(child);
    kill(child, SIGTERM);
    waitpid(child, nullptr, 0);
    xcb_disconnect(connection);
    std::printf("%ld %ld\n", elapsed, peak);
    return elapsed < 0 ? 1 : 0;
}
