#include "lobby/relay.h"

#include <arpa/inet.h>
#include <list>
#include <poll.h>
#include <stdexcept>
#include <unistd.h>
#include <vector>

namespace holeshot {
namespace {

sockaddr_in Loopback(uint16_t port) {
    return {.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
}

/// Two ends, each of which passes on what the other sends.
struct Pair {
    Pair(int game, int service) : ends{game, service} {}
    Pair(const Pair&) = delete;
    ~Pair() {
        for (const int end : ends) close(end);
    }

    int ends[2];
};

}  // namespace

Relay::Relay(uint16_t servicePort) : servicePort(servicePort) {
    listener = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in place = Loopback(0);
    socklen_t size = sizeof place;
    if (bind(listener, reinterpret_cast<sockaddr*>(&place), size) != 0 || listen(listener, 64) != 0 ||
        getsockname(listener, reinterpret_cast<sockaddr*>(&place), &size) != 0) {
        throw std::runtime_error("the relay cannot listen");
    }
    port = ntohs(place.sin_port);
    thread = std::jthread([this](std::stop_token stop) { Run(stop); });
}

Relay::~Relay() {
    thread.request_stop();
    thread.join();
    close(listener);
}

void Relay::Run(std::stop_token stop) {
    std::list<Pair> pairs;
    while (!stop.stop_requested()) {
        if (cut) pairs.clear();
        std::vector<pollfd> waits{{listener, POLLIN}};
        for (const Pair& pair : pairs) {
            for (const int end : pair.ends) waits.push_back({end, POLLIN});
        }
        if (poll(waits.data(), waits.size(), 20) <= 0) continue;

        size_t wait = 1;
        for (auto pair = pairs.begin(); pair != pairs.end();) {
            bool open = true;
            for (int side = 0; side < 2; ++side, ++wait) {
                if (!(waits[wait].revents & (POLLIN | POLLHUP | POLLERR))) continue;
                char bytes[16 * 1024];
                const ssize_t count = read(pair->ends[side], bytes, sizeof bytes);
                open = open && count > 0 && send(pair->ends[1 - side], bytes, count, MSG_NOSIGNAL) == count;
            }
            pair = open ? std::next(pair) : pairs.erase(pair);
        }
        // Last, since the waits above were only for the pairs that were there before.
        if (waits[0].revents & POLLIN) {
            const int game = accept(listener, nullptr, nullptr);
            const int service = cut ? -1 : socket(AF_INET, SOCK_STREAM, 0);
            const sockaddr_in place = Loopback(servicePort);
            if (service >= 0 && connect(service, reinterpret_cast<const sockaddr*>(&place), sizeof place) == 0) {
                pairs.emplace_back(game, service);
            } else {
                close(game);
                if (service >= 0) close(service);
            }
        }
    }
}

}  // namespace holeshot
