/*
 * Wraps an ENet host behind events and sends. Resolve turns a name into a numeric address, Listen
 * or Connect opens a host with it, and Poll then hands out one event per call. The peer number in
 * an event is the peer's index in the host's array, which Send uses to find it again. ENet does
 * its work only inside these calls, so Poll has to be called regularly to keep connections alive.
 */
#include "engine/online/transport.h"

#include <enet/enet.h>
#include <span>

namespace holeshot {
namespace {

constexpr size_t kChannels = 1;
constexpr size_t kMaxWaitingBytes = 64 * 1024;
/// A silent peer is given up somewhere between these.
constexpr enet_uint32 kShortestTimeoutMs = 5'000;
constexpr enet_uint32 kLongestTimeoutMs = 10'000;

bool StartLibrary() {
    // A static local is set up once even when threads meet here, and Resolve may be running on a
    // worker.
    static const bool started = enet_initialize() == 0;
    return started;
}

std::optional<ENetAddress> ToEnet(const Address& address) {
    ENetAddress result{.port = address.port};
    if (!StartLibrary() || enet_address_set_host_ip(&result, address.host.c_str()) != 0) return std::nullopt;
    return result;
}

void Tune(ENetPeer* peer) {
    enet_peer_timeout(peer, 0, kShortestTimeoutMs, kLongestTimeoutMs);
    // Our traffic is a trickle. Left on, the throttle takes one slow frame for congestion and drops it.
    enet_peer_throttle_configure(peer, ENET_PEER_PACKET_THROTTLE_INTERVAL, ENET_PEER_PACKET_THROTTLE_ACCELERATION, 0);
}

}  // namespace

struct Transport::Host {
    static std::unique_ptr<Host> Open(const ENetAddress* address, int maxPeers) {
        ENetHost* enet = enet_host_create(address, maxPeers, kChannels, 0, 0);
        if (!enet) return nullptr;
        enet->maximumPacketSize = kMaxPacketBytes;
        enet->maximumWaitingData = kMaxWaitingBytes;
        return std::unique_ptr<Host>(new Host{{enet, enet_host_destroy}});
    }

    std::span<ENetPeer> Peers() const { return {enet->peers, enet->peerCount}; }

    std::unique_ptr<ENetHost, void (*)(ENetHost*)> enet;
};

std::optional<Address> Transport::Resolve(const Address& address) {
    ENetAddress found{};
    char number[INET_ADDRSTRLEN];
    if (!StartLibrary() || enet_address_set_host(&found, address.host.c_str()) != 0 ||
        enet_address_get_host_ip(&found, number, sizeof number) != 0) {
        return std::nullopt;
    }
    return Address{number, address.port};
}

std::unique_ptr<Transport> Transport::Listen(const Address& address, int maxPeers) {
    const auto place = ToEnet(address);
    auto host = place ? Host::Open(&*place, maxPeers) : nullptr;
    return std::unique_ptr<Transport>(host ? new Transport(std::move(host)) : nullptr);
}

std::unique_ptr<Transport> Transport::Connect(const Address& address) {
    const auto place = ToEnet(address);
    // No address to bind to and a single slot, so the server is always peer 0.
    auto host = place ? Host::Open(nullptr, 1) : nullptr;
    ENetPeer* server = host ? enet_host_connect(host->enet.get(), &*place, kChannels, 0) : nullptr;
    if (!server) return nullptr;
    // While connecting, both limits are 5 s, so a missing server is reported sooner; Tune widens
    // the upper one to 10 s once connected.
    enet_peer_timeout(server, 0, kShortestTimeoutMs, kShortestTimeoutMs);
    return std::unique_ptr<Transport>(new Transport(std::move(host)));
}

Transport::Transport(std::unique_ptr<Host> host) : host(std::move(host)) {}

Transport::~Transport() {
    // Sent without waiting for an answer, because the host is destroyed right after this body.
    for (ENetPeer& peer : host->Peers()) enet_peer_disconnect_now(&peer, 0);
}

uint16_t Transport::Port() const { return host->enet->address.port; }

std::optional<Transport::Event> Transport::Poll() {
    ENetEvent event;
    // A failure, below 0, counts as no event.
    if (enet_host_service(host->enet.get(), &event, 0) <= 0) return std::nullopt;

    const int peer = event.peer->incomingPeerID;
    if (event.type == ENET_EVENT_TYPE_CONNECT) {
        Tune(event.peer);
        return Event{Event::Kind::Connected, peer};
    }
    if (event.type == ENET_EVENT_TYPE_DISCONNECT) return Event{Event::Kind::Disconnected, peer};

    Event received{Event::Kind::Received, peer, {event.packet->data, event.packet->data + event.packet->dataLength}};
    enet_packet_destroy(event.packet);
    return received;
}

void Transport::Send(int peer, std::string_view bytes) {
    ENetPacket* packet = enet_packet_create(bytes.data(), bytes.size(), 0);
    if (!packet) return;
    // ENet owns the packet once it is queued; only a refused one is still ours to free.
    if (enet_peer_send(&host->Peers()[peer], 0, packet) != 0) enet_packet_destroy(packet);
    // Without this the packet would wait for the next Poll.
    enet_host_flush(host->enet.get());
}

}  // namespace holeshot
