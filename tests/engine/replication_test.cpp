/*
 * Runs servers, hosts and clients side by side in one scene and checks that avatars follow their
 * owners across real connections. Start brings up a manager, and Eventually plays frames for them
 * all until a condition holds, as nothing arrives at a known frame. Each game keeps its own copies
 * of the avatars below its manager, so the helpers take the game as well as the owner. The later
 * tests put a bare Transport in place of a client or a server, to send packets that no manager
 * would.
 */
#include <thread>

#include "engine/online/network_manager.h"
#include "support/engine_test.h"
#include "support/mutate.h"

namespace holeshot {
namespace {

using State = NetworkManager::State;

/// Several games' managers in one scene, each with its own avatars below it.
class ReplicationTest : public EngineTest {
protected:
    // Returns once the state has left Starting, whether the start worked or ended in Offline, so
    // callers check which it was. Clients pass the port of a server already started.
    NetworkManager& Start(void (NetworkManager::*start)(), uint16_t port = 0) {
        auto& manager = scene.Add("Network").Add<NetworkManager>();
        manager.address.port = port;
        manager.spawnPoints = {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}};
        (manager.*start)();
        EXPECT_TRUE(Eventually([&] { return manager.GetState() != State::Starting; }));
        return manager;
    }

    // Gives up after 5000 frames, a millisecond or more apart. The condition is asked once more
    // after it has held, so one with side effects must go on holding.
    bool Eventually(const std::function<bool()>& holds) {
        for (int frame = 0; frame < 5000 && !holds(); ++frame) {
            Frames();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return holds();
    }

    /// A connection that says whatever the test likes.
    std::unique_ptr<Transport> ConnectRogue(NetworkManager& server) {
        // Eventually's last call polls again and may find no event, so what was heard is
        // remembered between calls.
        auto rogue = Transport::Connect({.port = server.Port()});
        EXPECT_TRUE(Eventually([&, heard = false]() mutable {
            const auto event = rogue->Poll();
            return heard = heard || (event && event->kind == Transport::Event::Kind::Received);
        }));
        return rogue;
    }

    static int Count(NetworkManager& game) { return game.GetObject().ChildCount(); }
    static NetworkObject& Avatar(NetworkManager& game, ClientId owner) {
        for (auto* avatar : game.GetObject().GetAllInChildren<NetworkObject>()) {
            if (avatar->OwnerId() == owner) return *avatar;
        }
        // IsAt throws through here too, so tests wait for the right Count before they ask for
        // positions.
        throw std::runtime_error("no such avatar");
    }
    static bool IsAt(NetworkManager& game, ClientId owner, Vec3 position) {
        return glm::distance(Avatar(game, owner).GetObject().Position(), position) < 0.01f;
    }
};

TEST_F(ReplicationTest, EveryoneSeesEachOwnersAvatarGlideAndLeave) {
    auto& host = Start(&NetworkManager::StartHost);
    auto& first = Start(&NetworkManager::StartClient, host.Port());
    auto& second = Start(&NetworkManager::StartClient, host.Port());
    // The host is owner 0 and the clients 1 and 2 in the order they joined, each starting at the
    // spawn point of its number.
    ASSERT_TRUE(Eventually([&] { return Count(host) == 3 && Count(first) == 3 && Count(second) == 3; }));
    for (const ClientId owner : {0, 1, 2}) {
        EXPECT_EQ(Avatar(host, owner).IsOwner(), owner == 0);
        EXPECT_EQ(Avatar(first, owner).IsOwner(), owner == 1);
        EXPECT_TRUE(IsAt(second, owner, {owner, 0, 0}));
    }

    Avatar(host, 0).GetObject().SetPosition({-4, 0, 2});
    Avatar(first, 1).GetObject().SetPosition({9, 0, 0});
    Avatar(first, 1).GetObject().SetRotation(AngleAxis(90, kUp));
    // Stops at the first movement seen: on the way from x = 1 to x = 9, a gliding copy is then
    // still short of 5, where one that jumped would already be at 9.
    ASSERT_TRUE(Eventually([&] { return !IsAt(second, 1, {1, 0, 0}); }));
    EXPECT_LT(Avatar(second, 1).GetObject().Position().x, 5) << "a copy glides, and does not jump";
    EXPECT_TRUE(Eventually([&] { return IsAt(second, 1, {9, 0, 0}) && IsAt(first, 0, {-4, 0, 2}); }));
    EXPECT_LT(AngleBetween(Avatar(second, 1).GetObject().Forward(), kRight), 1);

    // Leaves without a Shutdown. The reference must not be used after the frames that follow.
    first.GetObject().Destroy();
    EXPECT_TRUE(Eventually([&] { return Count(host) == 2 && Count(second) == 2; }));
    host.Shutdown();
    EXPECT_TRUE(Eventually([&] { return second.GetState() == State::Offline && Count(second) == 0; }));
}

TEST_F(ReplicationTest, AServerHasNoAvatarAndATakenAddressCanBeTriedAgain) {
    auto& server = Start(&NetworkManager::StartServer);
    // The port is taken, so this host falls back to Offline, and the same manager then joins as a
    // client.
    auto& late = Start(&NetworkManager::StartHost, server.Port());
    EXPECT_EQ(late.GetState(), State::Offline);
    EXPECT_EQ(Count(server) + Count(late), 0);

    late.StartClient();
    EXPECT_TRUE(Eventually([&] { return late.GetState() == State::Client; }));
    EXPECT_EQ(Count(server), 1);
    // With no host to take it, number 0 goes to the first client.
    EXPECT_TRUE(Avatar(late, 0).IsOwner());
}

TEST_F(ReplicationTest, TheServerDropsForgedAndMalformedMoves) {
    auto& host = Start(&NetworkManager::StartHost);
    // Takes number 1, so that the rogue joining next is 2, the number that the packets below rely
    // on.
    Start(&NetworkManager::StartClient, host.Port());
    const auto rogue = ConnectRogue(host);
    const Vec3 away{50, 0, 50};
    const std::string sound = Encode({2, {{2, away}}});

    // 3e38 still fits a float, but its square does not, so a check of each number for being finite
    // would let it through.
    const std::pair<const char*, std::string> cases[] = {
        {"the host's avatar", Encode({0, {{0, away}}})},
        {"another client's", Encode({1, {{1, away}}})},
        {"another's beside its own", Encode({2, {{2, away}, {1, away}}})},
        {"nobody's", Encode({2, {{7, away}}})},
        {"no avatar", Encode({2})},
        {"not a number", Encode({2, {{2, {NAN, 0, 0}}}})},
        {"infinite", Encode({2, {{2, {0, 0, -kInfinity}}}})},
        {"nearly infinite", Encode({2, {{2, {3e38f, 0, 0}}}})},
        {"no rotation", Encode({2, {{2, away, Quat(0, 0, 0, 0)}}})},
        {"empty", ""},
        {"cut short", sound.substr(0, sound.size() - 1)},
        {"too long", sound + "x"},
        {"another game's", "X" + sound.substr(1)},
    };
    for (const auto& [what, packet] : cases) {
        rogue->Send(0, packet);
        Frames(2);
        ASSERT_EQ(Count(host), 3) << what;
        for (const ClientId owner : {0, 1, 2}) ASSERT_TRUE(IsAt(host, owner, {owner, 0, 0})) << what;
    }
    // The same move, sent properly, is taken over the same connection: the cases before it were
    // not refused for their target or because the rogue had been cut off.
    rogue->Send(0, sound);
    EXPECT_TRUE(Eventually([&] { return IsAt(host, 2, away); }));
}

TEST_F(ReplicationTest, MutatedPacketsHarmNeitherSide) {
    auto& host = Start(&NetworkManager::StartHost);
    const auto rogueClient = ConnectRogue(host);

    const auto rogueServer = Transport::Listen({}, 1);
    // Started by hand, because the wait in Start would not poll the rogue server. The loop below
    // does both.
    auto& client = scene.Add("Client").Add<NetworkManager>();
    client.address.port = rogueServer->Port();
    client.StartClient();
    const std::string everyone = Encode({1, {{0, {1, 2, 3}}, {1, {4, 5, 6}}, {2, {7, 8, 9}}}});
    ASSERT_TRUE(Eventually([&] {
        if (rogueServer->Poll()) rogueServer->Send(0, everyone);
        return client.GetState() == State::Client;
    }));

    // A fixed seed gives the same mutations on each run.
    Random random(10);
    bool anyTaken = false;
    for (int round = 0; round < 3000; ++round) {
        rogueClient->Send(0, Mutate(Encode({1, {{1, {4, 5, 6}}}}), random));
        rogueServer->Send(0, Mutate(everyone, random));
        Frames();
        // Takes what the real sides send back, so that it does not pile up over 3000 rounds.
        for (Transport* rogue : {rogueClient.get(), rogueServer.get()}) {
            for (int count = 0; count < 8; ++count) rogue->Poll();
        }
        // A mutated packet may move the rogue's own avatar, but not the host's, nor add or remove
        // one.
        ASSERT_TRUE(Count(host) == 2 && IsAt(host, 0, Vec3(0)));
        ASSERT_LE(Count(client), kMaxAvatars);
        // Covers both games. Adding the position and the direction lets one check catch a bad
        // number in either.
        for (auto* avatar : scene.Root().GetAllInChildren<NetworkObject>()) {
            ASSERT_TRUE(std::isfinite(glm::length(avatar->GetObject().Position() + avatar->GetObject().Forward())));
        }
        anyTaken = anyTaken || !IsAt(host, 1, {1, 0, 0});
    }
    EXPECT_TRUE(anyTaken) << "the mutations should get past the decoder now and then";
}

}  // namespace
}  // namespace holeshot
