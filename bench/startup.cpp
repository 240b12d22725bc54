// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The ORMEL authors
//
// Start-up benchmark: runs programs in turn on the X server named by DISPLAY
// and measures, from outside and without their help, for each run:
//  - the time from the start of the process to the map of its window, seen
//    as the MapNotify of a new top-level window on the root window;
//  - the CPU time and the peak resident memory (ru_maxrss) of the process,
//    which is stopped with SIGTERM a moment after its window was mapped, so
//    that the first paint is included.
// The programs alternate so that a change in the machine's load falls on all
// of them alike. Prints the median, the interquartile range and the least of
// each figure (the least is the run that other work on the machine disturbed
// least), and the ratio of each program's median to the last program's.
//
// usage: ormel_bench_startup [-n runs] [-s settle-ms] program... (the last one is the floor)
#include <xcb/xcb.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

extern char **environ;

namespace {

using Clock = std::chrono::steady_clock;
using Milliseconds = std::chrono::duration<double, std::milli>;

struct Run
{
    double mapMs;
    double cpuMs;
    double maxRssMiB;
};

[[noreturn]] void fail(const std::string &what)
{
    std::fprintf(stderr, "ormel_bench_startup: %s\n", what.c_str());
    std::exit(1);
}

// The X server may still be starting: try for a few seconds.
xcb_connection_t *connectToServer()
{
    for (int attempt = 0; attempt < 50; ++attempt) {
        xcb_connection_t *connection = xcb_connect(nullptr, nullptr);
        if (!xcb_connection_has_error(connection))
            return connection;
        xcb_disconnect(connection);
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    fail("cannot connect to the X server (is DISPLAY set?)");
}

// Waits for the next map of a top-level window (not a pop-up, which bypasses
// the window manager) and returns when it came; false after timeout.
bool waitForMap(xcb_connection_t *connection, xcb_window_t root, Clock::time_point deadline,
                Clock::time_point &mappedAt)
{
    pollfd descriptor{xcb_get_file_descriptor(connection), POLLIN, 0};
    for (;;) {
        while (xcb_generic_event_t *event = xcb_poll_for_event(connection)) {
            const auto now = Clock::now();
            bool mapped = false;
            if ((event->response_type & 0x7f) == XCB_MAP_NOTIFY) {
                const auto *map = reinterpret_cast<xcb_map_notify_event_t *>(event);
                mapped = map->event == root && !map->override_redirect;
            }
            std::free(event);
            if (mapped) {
                mappedAt = now;
                return true;
            }
        }
        if (xcb_connection_has_error(connection))
            fail("lost the connection to the X server");
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        if (left.count() <= 0)
            return false;
        poll(&descriptor, 1, static_cast<int>(left.count()));
    }
}

// Drops whatever events are left, after a round trip so that the server has
// sent all it had (the last program's windows being destroyed, for one).
void drainEvents(xcb_connection_t *connection)
{
    std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
    while (xcb_generic_event_t *event = xcb_poll_for_event(connection))
        std::free(event);
}

Run runOnce(xcb_connection_t *connection, xcb_window_t root, const std::string &program,
            std::chrono::milliseconds settle)
{
    drainEvents(connection);
    char *argv[] = {const_cast<char *>(program.c_str()), nullptr};
    pid_t pid = 0;
    const auto start = Clock::now();
    if (const int error = posix_spawn(&pid, program.c_str(), nullptr, nullptr, argv, environ))
        fail(program + ": " + std::strerror(error));

    Clock::time_point mappedAt;
    const bool mapped = waitForMap(connection, root, start + std::chrono::seconds(30), mappedAt);
    if (mapped)
        std::this_thread::sleep_for(settle);
    kill(pid, SIGTERM);

    int status = 0;
    rusage usage{};
    while (wait4(pid, &status, 0, &usage) < 0)
        if (errno != EINTR)
            fail("wait4: " + std::string(std::strerror(errno)));
    if (!mapped)
        fail(program + ": no window was mapped within 30 s");
    if (!WIFSIGNALED(status) || WTERMSIG(status) != SIGTERM)
        fail(program + ": ended by itself before it was stopped");

    const auto seconds = [](timeval t) { return t.tv_sec * 1e3 + t.tv_usec / 1e3; };
    return {Milliseconds(mappedAt - start).count(),
            seconds(usage.ru_utime) + seconds(usage.ru_stime),
            usage.ru_maxrss / 1024.0};
}

// Quantile q of the sorted values, interpolating between neighbours.
double quantile(const std::vector<double> &sorted, double q)
{
    const double position = q * static_cast<double>(sorted.size() - 1);
    const auto below = static_cast<std::size_t>(position);
    const std::size_t above = std::min(below + 1, sorted.size() - 1);
    return sorted[below] + (position - static_cast<double>(below)) * (sorted[above] - sorted[below]);
}

struct Summary
{
    double median, q1, q3, min;
};

Summary summarize(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return {quantile(values, 0.5), quantile(values, 0.25), quantile(values, 0.75), values.front()};
}

} // namespace

int main(int argc, char *argv[])
{
    int runs = 30;
    int settleMs = 300;
    std::vector<std::string> programs;
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        if ((argument == "-n" || argument == "-s") && i + 1 < argc)
            (argument == "-n" ? runs : settleMs) = std::atoi(argv[++i]);
        else
            programs.push_back(std::filesystem::absolute(argument).string());
    }
    if (programs.size() < 2 || runs < 1 || settleMs < 0)
        fail("usage: ormel_bench_startup [-n runs] [-s settle-ms] program... floor");

    xcb_connection_t *connection = connectToServer();
    xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    const std::uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(connection, root, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(connection);

    // One run of each that is not counted: it brings the programs and the
    // libraries into the page cache and lets the font cache be built.
    for (const std::string &program : programs)
        runOnce(connection, root, program, std::chrono::milliseconds(settleMs));

    std::vector<std::vector<Run>> results(programs.size());
    for (int round = 0; round < runs; ++round)
        for (std::size_t p = 0; p < programs.size(); ++p)
            results[p].push_back(runOnce(connection, root, programs[p],
                                         std::chrono::milliseconds(settleMs)));
    xcb_disconnect(connection);

    struct Figure
    {
        const char *name;
        const char *unit;
        double Run::*field;
    };
    const Figure figures[] = {
        {"start to window mapped", "ms", &Run::mapMs},
        {"CPU time (user+sys)", "ms", &Run::cpuMs},
        {"peak memory (max RSS)", "MiB", &Run::maxRssMiB},
    };
    std::printf("Start-up, %d runs of each program in turn, on display %s:\n", runs,
                std::getenv("DISPLAY") ? std::getenv("DISPLAY") : "?");
    for (const Figure &figure : figures) {
        std::printf("  %s\n", figure.name);
        std::vector<Summary> summaries;
        for (std::size_t p = 0; p < programs.size(); ++p) {
            std::vector<double> values;
            for (const Run &run : results[p])
                values.push_back(run.*figure.field);
            summaries.push_back(summarize(values));
            const Summary &s = summaries.back();
            std::printf("    %-14s median %8.2f %-3s  IQR %6.2f (%.2f to %.2f)  min %.2f\n",
                        std::filesystem::path(programs[p]).filename().c_str(), s.median,
                        figure.unit, s.q3 - s.q1, s.q1, s.q3, s.min);
        }
        const double floor = summaries.back().median;
        for (std::size_t p = 0; p + 1 < programs.size(); ++p)
            std::printf("    ratio %s/%s: %.3f\n",
                        std::filesystem::path(programs[p]).filename().c_str(),
                        std::filesystem::path(programs.back()).filename().c_str(),
                        summaries[p].median / floor);
    }
    return 0;
}
