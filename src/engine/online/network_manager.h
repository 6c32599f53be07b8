#pragma once

#include <map>

#include "engine/online/network_object.h"
#include "engine/online/transport.h"
#include "engine/scene/event.h"
#include "engine/scene/object.h"

namespace holeshot {

/// Runs a meet or joins one, and keeps an avatar below its object for each player in it.
class NetworkManager : public Component {
public:
    /// A host is a server with a player of its own.
    enum class State { Offline, Starting, Server, Host, Client };

    /// Each does nothing unless it is Offline, and goes back to that when it fails.
    void StartServer() { Start(State::Server); }
    void StartHost() { Start(State::Host); }
    void StartClient() { Start(State::Client); }
    /// Leaves, and removes every avatar.
    void Shutdown();

    State GetState() const { return state; }
    /// Where it listens, once it is a Server or a Host.
    uint16_t Port() const { return transport ? transport->Port() : 0; }

    Address address = kDefaultMeetAddress;
    /// Fills in an object that has its NetworkObject already.
    Template avatarTemplate;
    /// Taken in turn.
    std::vector<Vec3> spawnPoints{Vec3(0)};
    float sendInterval = 0.05f;

    Event<State> stateChanged;
    Event<NetworkObject&> spawned;

private:
    void OnFrame() override;
    void OnLateFrame() override;

    void Start(State role);
    Task<> Open(State role);
    void SetState(State value);
    bool IsServing() const { return state == State::Server || state == State::Host; }
    void HandleAsServer(const Transport::Event& event);
    /// The server's snapshot, when the event brings one.
    std::optional<Snapshot> HandleAsClient(const Transport::Event& event);
    void Mirror(const Snapshot& snapshot);
    void SendSnapshots();
    ClientId Admit();
    void Spawn(const AvatarPose& pose);
    void Despawn(ClientId owner, bool atOnce = false);

    State state = State::Offline;
    Task<> opening;
    std::unique_ptr<Transport> transport;
    std::optional<ClientId> localId;
    ClientId nextId = 0;
    std::map<int, ClientId> clientByPeer;
    std::map<ClientId, Ref<NetworkObject>> avatars;
    double nextSendTime = 0;
};

}  // namespace holeshot
