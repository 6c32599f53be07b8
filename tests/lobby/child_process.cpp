#include "lobby/child_process.h"

#include <csignal>
#include <poll.h>
#include <stdexcept>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>

#include "engine/base/files.h"

namespace holeshot {

ChildProcess::ChildProcess(const std::string& program, std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), ProgramFolder() + "/" + program);
    std::vector<char*> argv;
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);

    int ends[2];
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0 || (pid = fork()) < 0) {
        throw std::runtime_error("cannot start " + program);
    }
    if (pid == 0) {
        // Not even a test that crashes leaves it running.
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        for (const int stream : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) dup2(ends[1], stream);
        execv(argv[0], argv.data());
        _exit(127);
    }
    close(ends[1]);
    channel = ends[0];
}

ChildProcess::~ChildProcess() {
    close(channel);
    if (pid == 0) return;
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
}

void ChildProcess::Write(const std::string& lines) {
    const std::string text = lines + "\n";
    send(channel, text.data(), text.size(), MSG_NOSIGNAL);
}

std::string ChildProcess::ReadAfter(const std::string& text) {
    do {
        const size_t start = output.find(text, consumed);
        const size_t end = output.find('\n', start);
        if (end == output.npos) continue;
        consumed = end;
        return output.substr(start + text.size(), end - start - text.size());
    } while (ReadMore());
    throw std::runtime_error("\"" + text + "\" never came in:\n" + output);
}

bool ChildProcess::Finish() {
    shutdown(channel, SHUT_WR);
    while (ReadMore()) continue;
    int status = -1;
    waitpid(std::exchange(pid, 0), &status, 0);
    return status == 0;
}

void ChildProcess::Interrupt() { kill(pid, SIGINT); }

bool ChildProcess::ReadMore() {
    constexpr int kPatienceMs = 180'000;
    pollfd wait{channel, POLLIN};
    if (poll(&wait, 1, kPatienceMs) != 1) throw std::runtime_error("the program fell silent after:\n" + output);
    char buffer[4096];
    const ssize_t count = read(channel, buffer, sizeof buffer);
    if (count > 0) output.append(buffer, count);
    return count > 0;
}

}  // namespace holeshot
