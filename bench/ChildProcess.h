#pragma once
// A program run to its end in a process of its own, so its time and memory are its own.

#include <string>
#include <vector>

class ChildProcess {
public:
    // Runs `argv` with `env` added to this process's environment; its standard error is dropped.
    static ChildProcess Run(const std::vector<std::string>& argv, const std::vector<std::string>& env = {});

    bool ok() const { return exitCode == 0; }
    // The number after `"name":` in the output, or -1.
    double Number(const std::string& name) const;

    std::string output;     // its standard output
    int exitCode = -1;      // -1 when it did not start or did not exit by itself
    double wallSeconds = 0;
    double cpuSeconds = 0;  // user and system, its own
    double peakMegabytes = 0;
};
