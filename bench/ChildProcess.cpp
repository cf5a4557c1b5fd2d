/*
 * Runs a program through the launcher and gathers two pipes: one carries the program's standard
 * output, the other the launcher's line of figures. The output is drained to its end before the
 * report is read and the child reaped, and exitCode stays -1 unless every step succeeds.
 */
#include "ChildProcess.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

extern char** environ;

namespace {

constexpr int kReport = 3;

// Through the launcher, which reports the program's own time and memory on descriptor 3.
[[noreturn]] void Exec(const std::vector<std::string>& argv, const std::vector<std::string>& env, int out, int report) {
    dup2(out, STDOUT_FILENO);
    dup2(report, kReport);
    // If `out` was itself descriptor 3, the dup2 above has already put the report pipe there, so
    // closing it would lose the report.
    if (out != STDOUT_FILENO && out != kReport) close(out);
    if (report != kReport) close(report);
    const int null = open("/dev/null", O_WRONLY);
    if (null >= 0) dup2(null, STDERR_FILENO);
    for (const std::string& e : env) putenv(const_cast<char*>(e.c_str()));
    std::vector<char*> args{const_cast<char*>(WENDMOOR_LAUNCHER)};
    for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    execve(args[0], args.data(), environ);
    _exit(127);
}

std::string ReadAll(int fd) {
    std::string text;
    char buffer[4096];
    for (ssize_t n; (n = read(fd, buffer, sizeof buffer)) > 0;) text.append(buffer, static_cast<size_t>(n));
    close(fd);
    return text;
}

}  // namespace

ChildProcess ChildProcess::Run(const std::vector<std::string>& argv, const std::vector<std::string>& env) {
    ChildProcess run;
    int outEnds[2], reportEnds[2];
    if (argv.empty() || pipe(outEnds) != 0) return run;
    if (pipe(reportEnds) != 0) {
        close(outEnds[0]);
        close(outEnds[1]);
        return run;
    }
    const pid_t pid = fork();
    if (pid == 0) {
        close(outEnds[0]);
        close(reportEnds[0]);
        Exec(argv, env, outEnds[1], reportEnds[1]);
    }
    // The parent's copies of the write ends must go before reading, or read would never meet end
    // of file.
    close(outEnds[1]);
    close(reportEnds[1]);
    if (pid < 0) {
        close(outEnds[0]);
        close(reportEnds[0]);
        return run;
    }
    run.output = ReadAll(outEnds[0]);
    const std::string report = ReadAll(reportEnds[0]);
    int status = 0;
    // This status is the launcher's own; the program's exit code is the fourth figure of the
    // report.
    if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return run;
    long peakKilobytes = 0;
    int exitCode = -1;
    if (std::sscanf(report.c_str(), "%lf %lf %ld %d", &run.wallSeconds, &run.cpuSeconds, &peakKilobytes, &exitCode) != 4)
        return run;
    run.peakMegabytes = static_cast<double>(peakKilobytes) / 1024.0;
    run.exitCode = exitCode;
    return run;
}

double ChildProcess::Number(const std::string& name) const {
    // The last match wins, and strtod skips blanks after the colon: `"time": 2.5` gives 2.5 for
    // `time`.
    const std::string key = "\"" + name + "\":";
    const size_t at = output.rfind(key);
    return at == std::string::npos ? -1 : std::strtod(output.c_str() + at + key.size(), nullptr);
}
