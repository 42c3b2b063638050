#include "tests/benchmarks/page_turn/host_process.h"

#include <csignal>
#include <cstdio>
#include <cstring>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

HostProcess::HostProcess(const std::filesystem::path& program, const std::string& pageTurn) {
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) {
        std::perror("pipe");
        return;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[1]);
    std::string programText = program.string();
    std::string argument = pageTurn;
    char* arguments[] = {programText.data(), argument.data(), nullptr};
    const int failed = posix_spawn(&pid_, programText.c_str(), &actions, nullptr, arguments, environ);
    posix_spawn_file_actions_destroy(&actions);
    close(pipeEnds[1]);
    if (failed != 0) {
        std::fprintf(stderr, "cannot start %s: %s\n", programText.c_str(), std::strerror(failed));
        pid_ = -1;
        close(pipeEnds[0]);
        return;
    }
    output_ = pipeEnds[0];
}

HostProcess::~HostProcess() {
    if (output_ >= 0) {
        close(output_);
    }
    if (pid_ > 0) {
        kill(pid_, SIGTERM);
        waitpid(pid_, nullptr, 0);
    }
}

std::optional<ReadyLine> HostProcess::AwaitReady(std::chrono::seconds timeout) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    std::string line;
    while (output_ >= 0) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        pollfd readable{output_, POLLIN, 0};
        if (left.count() <= 0 || poll(&readable, 1, static_cast<int>(left.count())) <= 0) {
            return std::nullopt;
        }
        char character = 0;
        if (read(output_, &character, 1) != 1) {
            return std::nullopt;
        }
        if (character == '\n') {
            return ParseReadyLine(line);
        }
        line += character;
    }
    return std::nullopt;
}
