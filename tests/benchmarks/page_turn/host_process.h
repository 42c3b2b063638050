#pragma once

#include "tests/benchmarks/page_turn/ready_line.h"

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <sys/types.h>

// A host program that the driver starts, with its standard output read for its ready line. It is
// ended when this is destroyed.
class HostProcess {
public:
    HostProcess(const std::filesystem::path& program, const std::string& pageTurn);
    ~HostProcess();
    HostProcess(const HostProcess&) = delete;
    HostProcess& operator=(const HostProcess&) = delete;

    // The host's ready line; nothing when it could not be started, ends first or stays silent
    // until the timeout.
    std::optional<ReadyLine> AwaitReady(std::chrono::seconds timeout);

private:
    pid_t pid_ = -1;
    int output_ = -1;
};
