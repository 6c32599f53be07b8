#pragma once

#include <atomic>
#include <cstdint>
#include <string>
#include <thread>

namespace holeshot {

/// A TCP link on the loopback between a game and its lobby service, which a test can cut as a bad network would.
class Relay {
public:
    explicit Relay(uint16_t servicePort);
    Relay(const Relay&) = delete;
    ~Relay();

    std::string Url() const { return "http://127.0.0.1:" + std::to_string(port); }
    /// While cut, every connection open is dropped and each new one is hung up on at once.
    void Cut(bool value) { cut = value; }

private:
    void Run(std::stop_token stop);

    int listener = -1;
    uint16_t port = 0;
    uint16_t servicePort;
    std::atomic<bool> cut = false;
    std::jthread thread;
};

}  // namespace holeshot
