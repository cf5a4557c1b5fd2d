/*
 * Forks a program with its standard output on a pipe, collects that text to its end, then reaps
 * the child together with its resource usage. Number later picks single figures out of the text. A
 * failed pipe, fork or wait returns early with the exit code still -1.
 */
#include "ChildProcess.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>

extern char** environ;

namespace {

double Seconds(const timeval& t) { return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) * 1e-6; }

[[noreturn]] void Exec(const std::vector<std::string>& argv, const std::vector<std::string>& env, int out) {
    dup2(out, STDOUT_FILENO);
    const int null = open("/dev/null", O_WRONLY);
    if (null >= 0) dup2(null, STDERR_FILENO);
    // putenv keeps the pointer itself, so the strings must live until execve; only the child's
    // environment changes.
    for (const std::string& e : env) putenv(const_cast<char*>(e.c_str()));
    std::vector<char*> args;
    for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    execve(args[0], args.data(), environ);
    // Reached only if execve fails; _exit avoids flushing output buffers copied from the parent.
    _exit(127);
}

}  // namespace

ChildProcess ChildProcess::Run(const std::vector<std::string>& argv, const std::vector<std::string>& env) {
    ChildProcess run;
    int pipeEnds[2];
    if (argv.empty() || pipe(pipeEnds) != 0) return run;
    const auto start = std::chrono::steady_clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        close(pipeEnds[0]);
        Exec(argv, env, pipeEnds[1]);
    }
    // While the parent held this end open, its read would never see end of file.
    close(pipeEnds[1]);
    if (pid < 0) {
        close(pipeEnds[0]);
        return run;
    }
    char buffer[4096];
    // Reading precedes waiting, since a child blocked on a full pipe would never exit.
    for (ssize_t n; (n = read(pipeEnds[0], buffer, sizeof buffer)) > 0;) run.output.append(buffer, static_cast<size_t>(n));
    close(pipeEnds[0]);
    int status = 0;
    rusage usage{};
    if (wait4(pid, &status, 0, &usage) != pid) return run;
    run.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    run.cpuSeconds = Seconds(usage.ru_utime) + Seconds(usage.ru_stime);
    run.peakMegabytes = static_cast<double>(usage.ru_maxrss) / 1024.0;
    if (WIFEXITED(status)) run.exitCode = WEXITSTATUS(status);
    return run;
}

double ChildProcess::Number(const std::string& name) const {
    const std::string key = "\"" + name + "\":";
    const size_t at = output.rfind(key);
    return at == std::string::npos ? -1 : std::strtod(output.c_str() + at + key.size(), nullptr);
}
