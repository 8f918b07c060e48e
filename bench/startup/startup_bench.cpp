// Time from exec to the first paint of the main window, against an empty
// window of the toolkit, in one run so that both see the same machine state.
//
// Usage: vellomar_startup_bench [runs] [program...]
// Run it under the platform to compare on, e.g. `xvfb-run -a` or with
// QT_QPA_PLATFORM=offscreen. Each run starts the empty window and each program
// (the built one when none is named; name several to compare builds) once, in
// turn; each child prints the monotonic clock at its first paint
// (VELLOMAR_FIRST_PAINT) and quits. Reports per program the median wall time
// and the median processor time (user + system, to the child's exit, which
// varies less on a busy machine), and each median's ratio to the empty
// window's.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <spawn.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

long long MonotonicNs()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

struct Start {
    double wallMs = -1;  // from just before the spawn to the first paint; < 0: no paint reported
    double cpuMs = 0;    // user + system time of the whole child
};

double Ms(const timeval& t) { return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_usec) / 1e3; }

Start TimeToFirstPaint(const char* path)
{
    int out[2];
    if (pipe(out) != 0)
        return {};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    posix_spawn_file_actions_addclose(&actions, out[1]);
    char* argv[] = {const_cast<char*>(path), nullptr};

    const long long start = MonotonicNs();
    pid_t pid = 0;
    const int failed = posix_spawn(&pid, path, &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    if (failed) {
        close(out[0]);
        return {};
    }
    std::string text;
    char buffer[256];
    for (ssize_t n; (n = read(out[0], buffer, sizeof buffer)) > 0;)
        text.append(buffer, static_cast<std::size_t>(n));
    close(out[0]);
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    const long long painted = std::atoll(text.c_str());
    if (painted <= start || !WIFEXITED(status))
        return {};
    return {static_cast<double>(painted - start) / 1e6, Ms(usage.ru_utime) + Ms(usage.ru_stime)};
}

double Median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

} // namespace

struct Series {
    const char* path;
    std::vector<double> wall, cpu;
};

int main(int argc, char** argv)
{
    const int runs = argc > 1 ? std::atoi(argv[1]) : 15;
    if (runs < 1) {
        std::fprintf(stderr, "usage: %s [runs] [program...]\n", argv[0]);
        return 2;
    }
    std::vector<Series> series{{EMPTY_WINDOW, {}, {}}};
    for (int i = 2; i < argc; ++i)
        series.push_back({argv[i], {}, {}});
    if (series.size() == 1)
        series.push_back({VELLOMAR_PROGRAM, {}, {}});
    setenv("VELLOMAR_FIRST_PAINT", "1", 1);

    // One unmeasured start each, so that all find the libraries and fonts in
    // the page cache.
    for (const Series& s : series)
        TimeToFirstPaint(s.path);
    // Each run starts them in turn, beginning with a different one each time.
    for (int i = 0; i < runs; ++i) {
        for (std::size_t k = 0; k < series.size(); ++k) {
            Series& s = series[(k + static_cast<std::size_t>(i)) % series.size()];
            const Start t = TimeToFirstPaint(s.path);
            if (t.wallMs < 0) {
                std::fprintf(stderr, "%s reported no first paint\n", s.path);
                return 1;
            }
            s.wall.push_back(t.wallMs);
            s.cpu.push_back(t.cpuMs);
        }
    }
    const double emptyWall = Median(series[0].wall), emptyCpu = Median(series[0].cpu);
    std::printf("%d runs each, in turn; medians in ms, ratio to the empty window\n", runs);
    std::printf("%10s %7s %12s %7s  %s\n", "wall", "ratio", "processor", "ratio", "window");
    for (const Series& s : series) {
        const double wall = Median(s.wall), cpu = Median(s.cpu);
        std::printf("%10.1f %7.2f %12.1f %7.2f  %s\n", wall, wall / emptyWall, cpu, cpu / emptyCpu, s.path);
    }
    return 0;
}
