#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/address.h"

namespace holeshot {

/// Connections over UDP. A packet may be lost, but none arrives after a later one. Nothing here waits.
class Transport {
public:
    static constexpr size_t kMaxPacketBytes = 1024;

    struct Event {
        enum class Kind { Connected, Received, Disconnected };

        Kind kind;
        /// Names the connection until it is Disconnected; after that a new one may get the number.
        int peer;
        std::string packet;
    };

    /// The same address with a number for its host, as Listen and Connect need. It blocks, so it belongs on a worker.
    static std::optional<Address> Resolve(const Address& address);
    /// Null when the address cannot be had. Callers beyond `maxPeers` get no answer.
    static std::unique_ptr<Transport> Listen(const Address& address, int maxPeers);
    /// A Connected or a Disconnected event tells how it went.
    static std::unique_ptr<Transport> Connect(const Address& address);

    /// Says goodbye to the peers.
    ~Transport();

    uint16_t Port() const;
    std::optional<Event> Poll();
    void Send(int peer, std::string_view packet);

private:
    struct Host;

    explicit Transport(std::unique_ptr<Host> host);

    std::unique_ptr<Host> host;
};

}  // namespace holeshot
