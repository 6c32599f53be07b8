#include "engine/online/network_manager.h"
#include "lobby/child_process.h"
#include "lobby/meet/avatar.h"
#include "lobby/test_player.h"

namespace holeshot {
namespace {

/// The playtest driver, taking its script as it comes.
class OtherGame : public ChildProcess {
public:
    OtherGame(const std::string& place, std::vector<std::string> options)
        : ChildProcess("holeshot-playtest", Script(options)) {
        Play(GoTo(place));
    }

    /// Returns once the lines have been played.
    void Play(const std::string& lines) {
        Write(lines + "\nstats");
        ReadAfter("median_ms");
    }

    /// The rest of the visible text that starts with `start`.
    std::string ReadScreen(const std::string& start) {
        Write("controls");
        const std::string rest = ReadAfter("text \"" + start);
        return rest.substr(0, rest.find('"'));
    }

private:
    static std::vector<std::string> Script(std::vector<std::string> options) {
        options.push_back("-");
        return options;
    }
};

TEST(TwoGamesTest, HostAndJoinerShareALobbyUntilTheHostQuits) {
    ChildProcess service("holeshot-lobby", {"--listen", "127.0.0.1:0"});
    const std::vector<std::string> options{"--lobby", service.ReadAfter("Listening on ")};
    OtherGame host("Lobby", options), joiner("Lobby", options);

    host.Play("tap Host \n until HostPlayer \n tap \"Next map\"");
    const std::string join = "tap Join \n type " + host.ReadScreen("Lobby code: ") + "\n tap Submit \n wait 0.5";
    joiner.Play(join + R"(
        expect HostPlayer
        expect JoinPlayer
        expect "Dockside Strip"
        expect-not READY
        tap Ready
        expect-not Ready)");
    host.Play(R"(
        until READY 1.1
        expect JoinPlayer
        tap Ready
        tap "Next map")");
    joiner.Play(R"(until "Bay Expressway" 1.1)");
    for (OtherGame* game : {&host, &joiner}) {
        game->Write("controls");
        for (int badge = 0; badge < 2; ++badge) game->ReadAfter("text \"READY\"");
    }
    EXPECT_THAT(joiner.Output(), testing::Not(testing::HasSubstr("Next map")));

    ASSERT_TRUE(host.Finish()) << host.Output();
    joiner.Write("wait 1.1");
    EXPECT_EQ(joiner.ReadAfter("Fetching the lobby failed: "), "404 (there is no such lobby)");
    joiner.Play("tap Back \n until Online \n" + join + "\n expect Submit \n expect-not \"Lobby code\"");
    EXPECT_TRUE(joiner.Finish()) << joiner.Output();

    service.Interrupt();
    EXPECT_TRUE(service.Finish()) << service.Output();
}

// A script cannot tell where an avatar is, so this process is one of the two games: first the host, then the guest.

constexpr const char* kMeet = "Car meet";
constexpr const char* kWalkOnceMet = "until 2/16 120 \n key down D \n";

/// Plays at the other game's pace until its avatar has been seen to walk two units to the right.
void WatchTheOtherWalk(TestPlayer& player) {
    FramePacer pacer;
    std::optional<float> start;
    for (int frame = 0; frame < 120 * 60; ++frame) {
        pacer.Pace(60);
        player.session.Frames();
        for (const NetworkObject* avatar :
             player.Find<NetworkManager>().GetObject().GetAllInChildren<NetworkObject>()) {
            if (avatar->IsOwner()) continue;
            const Object& other = avatar->GetObject();
            if (!start) start = other.Position().x;
            if (other.Position().x < *start + 2) continue;
            if (other.GetInChildren<Avatar_AnimatioinControl>()->currentFrame > 0) return player.Play("expect 2/16");
        }
    }
    FAIL() << (start ? "the other avatar never walked" : "the other avatar never came");
}

TEST(TwoGamesTest, TheHostOfAMeetSeesAGuestWalk) {
    TestPlayer host(kMeet);
    host.Play("tap Host \n until 1/16");
    const Address address{.port = host.Find<NetworkManager>().Port()};
    OtherGame guest(kMeet, {"--real-time", "--meet", address.ToString()});
    guest.Write(std::string("tap Join \n") + kWalkOnceMet + "until \"Not connected\" 120 \n until 0/16");

    WatchTheOtherWalk(host);
    host.Play("tap Back");
    EXPECT_TRUE(guest.Finish()) << guest.Output();
}

TEST(TwoGamesTest, AGuestAtAMeetSeesTheHostWalk) {
    OtherGame host(kMeet, {"--real-time", "--meet", "localhost:0"});
    host.Play("tap Host \n until 1/16");
    const Address address = Address::Parse(host.ReadScreen("Hosting on ")).value();
    TestPlayer guest(kMeet, kOwnLobby, address);
    host.Write(std::string(kWalkOnceMet) + "until 1/16 120");
    guest.Play("tap Join");

    WatchTheOtherWalk(guest);
    guest.Play("tap Back");
    EXPECT_TRUE(host.Finish()) << host.Output();
}

}  // namespace
}  // namespace holeshot
