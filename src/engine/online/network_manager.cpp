/*
 * Keeps a set of avatars in step over a Transport, as the server or as a client. Start launches
 * the Open task, which makes the transport; from then on OnFrame drains its events and OnLateFrame
 * sends snapshots at intervals. The server moves avatars by their clients' packets and sends the
 * whole list to each client, while a client mirrors that list and reports only its own avatar.
 * Shutdown undoes this and can come in the middle of polling.
 */
#include "engine/online/network_manager.h"

#include "engine/base/log.h"
#include "engine/engine.h"

namespace holeshot {
namespace {

/// A flood of packets must not hold up the frame.
constexpr int kMaxEventsPerFrame = 512;
/// A client has one connection.
constexpr int kServerPeer = 0;

}  // namespace

void NetworkManager::Shutdown() {
    opening.Stop();
    transport.reset();
    while (!avatars.empty()) Despawn(avatars.begin()->first);
    clientByPeer.clear();
    localId.reset();
    nextId = 0;
    SetState(State::Offline);
}

void NetworkManager::OnFrame() {
    std::erase_if(avatars, [](const auto& entry) { return !entry.second; });
    std::optional<Snapshot> newest;
    // transport is tested on every round because a Disconnected event makes HandleAsClient call
    // Shutdown, which resets it.
    for (int count = 0; transport && count < kMaxEventsPerFrame; ++count) {
        const auto event = transport->Poll();
        if (!event) break;
        if (IsServing()) {
            HandleAsServer(*event);
        } else if (auto snapshot = HandleAsClient(*event)) {
            newest = std::move(snapshot);
        }
    }
    // Each of the server's packets tells everything, so a frame needs only its newest: a flood cannot churn avatars.
    if (newest && transport) {
        // A disconnect later in the same frame leaves newest set but transport null, and mirroring
        // then would bring avatars back after Shutdown.
        Mirror(*newest);
        SetState(State::Client);
    }
}

void NetworkManager::OnLateFrame() {
    if (!transport || GetClock().RealTime() < nextSendTime) return;
    nextSendTime = GetClock().RealTime() + sendInterval;
    SendSnapshots();
}

void NetworkManager::Start(State role) {
    if (state != State::Offline) return LogWarning("Meet | Already started.");
    SetState(State::Starting);
    opening = Open(role);
}

Task<> NetworkManager::Open(State role) {
    auto resolving = GetEngine().network.Run([named = address] { return Transport::Resolve(named); });
    if (const std::optional<Address> place = co_await resolving) {
        // A host's own avatar takes one of the 16 places, leaving 15 for peers. DecodeSnapshot
        // refuses more than 16 avatars, so clients could not read a larger meet.
        const int seats = role == State::Host ? kMaxAvatars - 1 : kMaxAvatars;
        transport = role == State::Client ? Transport::Connect(*place) : Transport::Listen(*place, seats);
    }
    if (!transport) {
        LogWarning("Meet | Cannot use the address {}.", address.ToString());
        co_return SetState(State::Offline);
    }
    // A client is Starting until the server tells it who it is.
    if (role == State::Client) co_return;

    Log("Meet | Listening on {}:{}", address.host, Port());
    if (role == State::Host) {
        // Set before Admit, because Spawn compares the new avatar's id with localId to decide
        // whether this game owns it.
        localId = nextId;
        Admit();
    }
    SetState(role);
}

void NetworkManager::SetState(State value) {
    if (std::exchange(state, value) != value) stateChanged(value);
}

void NetworkManager::HandleAsServer(const Transport::Event& event) {
    if (event.kind == Transport::Event::Kind::Connected) {
        const ClientId admitted = Admit();
        clientByPeer[event.peer] = admitted;
        return;
    }
    const auto sender = clientByPeer.find(event.peer);
    if (sender == clientByPeer.end()) return;
    const ClientId client = sender->second;
    if (event.kind == Transport::Event::Kind::Disconnected) {
        clientByPeer.erase(sender);
        return Despawn(client);
    }

    // Who sent it is known from the connection; what the packet claims counts for nothing.
    const auto snapshot = DecodeSnapshot(event.packet);
    if (!snapshot || snapshot->avatars.size() != 1 || snapshot->avatars[0].owner != client) return;
    if (NetworkObject* avatar = avatars[client]) avatar->Follow(snapshot->avatars[0]);
}

std::optional<Snapshot> NetworkManager::HandleAsClient(const Transport::Event& event) {
    if (event.kind == Transport::Event::Kind::Disconnected) {
        Log("Meet | {} {}.", state == State::Client ? "Disconnected from" : "No answer from", address.ToString());
        Shutdown();
        return std::nullopt;
    }
    // A Connected event has an empty packet, which is too short to decode, so it needs no branch
    // of its own.
    auto snapshot = DecodeSnapshot(event.packet);
    if (snapshot && !localId) localId = snapshot->client;
    return snapshot;
}

void NetworkManager::Mirror(const Snapshot& snapshot) {
    for (auto next = avatars.begin(); next != avatars.end();) {
        // Stepped past before Despawn, which takes the entry out of the map and would leave the
        // iterator dangling.
        const ClientId owner = next++->first;
        if (std::ranges::count(snapshot.avatars, owner, &AvatarPose::owner) == 0) Despawn(owner, /*atOnce=*/true);
    }
    for (const AvatarPose& pose : snapshot.avatars) {
        if (NetworkObject* avatar = avatars[pose.owner]) {
            // This game's own avatar is not pulled back by an old echo: its pose is read from its
            // object, not from what it follows.
            avatar->Follow(pose);
        } else {
            Spawn(pose);
        }
    }
}

void NetworkManager::SendSnapshots() {
    Snapshot snapshot;
    for (const auto& [owner, avatar] : avatars) {
        if (avatar && (IsServing() || avatar->IsOwner())) snapshot.avatars.push_back(avatar->LatestPose());
    }
    if (state == State::Client) {
        // localId is set by now: state becomes Client only after a snapshot has been decoded, and
        // the first of those supplies the id.
        snapshot.client = *localId;
        transport->Send(kServerPeer, Encode(snapshot));
    }
    for (const auto& [peer, client] : clientByPeer) {
        snapshot.client = client;
        transport->Send(peer, Encode(snapshot));
    }
}

ClientId NetworkManager::Admit() {
    const ClientId client = nextId++;
    // With 3 points, client 4 starts at point 4 % 3 = 1. The list must hold at least one point.
    Spawn({client, spawnPoints[client % spawnPoints.size()]});
    return client;
}

void NetworkManager::Spawn(const AvatarPose& pose) {
    const auto build = [&](Object& object) {
        avatars[pose.owner] = object.Add<NetworkObject>(pose, pose.owner == localId);
        if (avatarTemplate) avatarTemplate(object);
    };
    spawned(*GetObject().Instantiate(build, pose.position, glm::normalize(pose.rotation)).Get<NetworkObject>());
}

void NetworkManager::Despawn(ClientId owner, bool atOnce) {
    // Out of the map before the object is destroyed, so Shutdown's loop moves on even past an
    // empty Ref.
    const auto entry = avatars.extract(owner);
    if (!entry || !entry.mapped()) return;
    // At once, so that an avatar on its way out never counts towards the places of the meet.
    Object& avatar = entry.mapped()->GetObject();
    atOnce ? avatar.DestroyNow() : avatar.Destroy();
}

}  // namespace holeshot
