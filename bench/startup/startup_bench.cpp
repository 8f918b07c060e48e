// Time from exec to the first paint of the main window, against an empty
// window of the toolkit, in one run so that both see the same machine state.
//
// Usage: vellomar_startup_bench [runs] [program] [empty-window]
// Run it under the platform to compare on, e.g. `xvfb-run -a` or with
// QT_QPA_PLATFORM=offscreen. Each run starts the empty window and the program
// once, alternately; each child prints the monotonic clock at its first paint
// (VELLOMAR_FIRST_PAINT) and quits. Reports the medians and their ratio.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <spawn.h>
#include <string>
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

// Milliseconds from just before the spawn to the child's first paint; negative
// when the child printed no time.
double TimeToFirstPaint(const char* path)
{
    int out[2];
    if (pipe(out) != 0)
        return -1;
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
        return -1;
    }
    std::string text;
    char buffer[256];
    for (ssize_t n; (n = read(out[0], buffer, sizeof buffer)) > 0;)
        text.append(buffer, static_cast<std::size_t>(n));
    close(out[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    const long long painted = std::atoll(text.c_str());
    if (painted <= start || !WIFEXITED(status))
        return -1;
    return static_cast<double>(painted - start) / 1e6;
}

double Median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

} // namespace

int main(int argc, char** argv)
{
    const int runs = argc > 1 ? std::atoi(argv[1]) : 15;
    const char* program = argc > 2 ? argv[2] : VELLOMAR_PROGRAM;
    const char* empty = argc > 3 ? argv[3] : EMPTY_WINDOW;
    if (runs < 1) {
        std::fprintf(stderr, "usage: %s [runs] [program] [empty-window]\n", argv[0]);
        return 2;
    }
    setenv("VELLOMAR_FIRST_PAINT", "1", 1);

    // One unmeasured start each, so that both find the libraries and fonts in
    // the page cache.
    TimeToFirstPaint(empty);
    TimeToFirstPaint(program);
    std::vector<double> emptyMs, programMs;
    for (int i = 0; i < runs; ++i) {
        for (const bool first : {true, false}) {
            const char* path = (i % 2 == 0) == first ? empty : program;
            const double ms = TimeToFirstPaint(path);
            if (ms < 0) {
                std::fprintf(stderr, "%s reported no first paint\n", path);
                return 1;
            }
            (path == empty ? emptyMs : programMs).push_back(ms);
        }
    }
    const double e = Median(emptyMs), p = Median(programMs);
    std::printf("runs: %d each, alternately\n", runs);
    std::printf("empty window   median %8.1f ms  (min %.1f, max %.1f)\n", e,
                *std::min_element(emptyMs.begin(), emptyMs.end()), *std::max_element(emptyMs.begin(), emptyMs.end()));
    std::printf("main window    median %8.1f ms  (min %.1f, max %.1f)\n", p,
                *std::min_element(programMs.begin(), programMs.end()),
                *std::max_element(programMs.begin(), programMs.end()));
    std::printf("ratio (main / empty): %.2f\n", p / e);
    return 0;
}
