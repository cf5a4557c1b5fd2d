// Starts a program and reports its own time and peak memory on descriptor 3.
//
// Linux carries the memory a process held before its exec into its peak, so a game started
// straight from a benchmark that has grown would report the benchmark's size. Started from
// this small process instead, its peak is its own.
//
// Usage: wendmoor_bench_launcher PROGRAM [ARGS...]   (descriptor 3 open for writing)
// Reports: "<wall seconds> <cpu seconds> <peak kilobytes> <exit code or -1>\n"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>

namespace {

constexpr int kReport = 3;

double Seconds(const timeval& t) { return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) * 1e-6; }

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) return 2;
    const auto start = std::chrono::steady_clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        close(kReport);
        execv(argv[1], argv + 1);
        _exit(127);
    }
    if (pid < 0) return 2;
    int status = 0;
    rusage usage{};
    if (wait4(pid, &status, 0, &usage) != pid) return 2;
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    FILE* report = fdopen(kReport, "w");
    if (!report) return 2;
    std::fprintf(report, "%.6f %.6f %ld %d\n", wall, Seconds(usage.ru_utime) + Seconds(usage.ru_stime),
                 usage.ru_maxrss, WIFEXITED(status) ? WEXITSTATUS(status) : -1);
    return std::fclose(report) == 0 ? 0 : 2;
}
