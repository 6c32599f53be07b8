#pragma once

#include <string>
#include <sys/types.h>
#include <vector>

namespace holeshot {

/// One of the build's programs, running beside the test. It is killed with this object.
class ChildProcess {
public:
    ChildProcess(const std::string& program, std::vector<std::string> arguments);
    ChildProcess(const ChildProcess&) = delete;
    ~ChildProcess();

    /// To its standard input.
    void Write(const std::string& lines);
    /// Reads its output up to the next line that holds `text`, and gives what follows the text on that line.
    /// Throws, with all that it has written, when it ends or falls silent first.
    std::string ReadAfter(const std::string& text);
    /// Ends its input and waits. True when it exits with 0.
    bool Finish();
    /// As Ctrl-C does.
    void Interrupt();

    const std::string& Output() const { return output; }

private:
    bool ReadMore();

    pid_t pid = 0;
    int channel = -1;
    std::string output;
    size_t consumed = 0;
};

}  // namespace holeshot
