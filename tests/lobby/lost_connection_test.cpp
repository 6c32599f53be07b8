#include "lobby/relay.h"
#include "lobby/rooms/lobby_ui.h"
#include "lobby/test_player.h"
#include "lobby_service/lobby_server.h"

namespace holeshot {
namespace {

/// Lets the service keep the game's time, so that its lapses pass as fast as the game plays.
class SharedClock : public Component {
public:
    explicit SharedClock(std::atomic<double>& seconds) : seconds(seconds) {}

private:
    void OnFrame() override { seconds = GetClock().RealTime(); }

    std::atomic<double>& seconds;
};

/// A game whose link to the service can be cut, and another player on the same service without one.
class LostConnectionTest : public testing::Test {
protected:
    LostConnectionTest() {
        player.GetEngine().scenes.Lasting().Add("Clock").Add<SharedClock>(seconds);
        other.locate = [url = server.Url()] { return url; };
        player.Finish(other.Initialize());
        player.Finish(other.SignInAnonymously());
    }

    const Lobby& Held() { return player.Find<LobbyManager>().GetLobby().value(); }

    std::atomic<double> seconds = 0;
    LobbyServer server{
        Address{}, LobbyRules({}, [this] {
            return std::chrono::duration_cast<LobbyRules::Time>(std::chrono::duration<double>(seconds.load()));
        })};
    Relay link{server.GetAddress().port};
    TestPlayer player{"Lobby", link.Url()};
    LobbyClient other{player.GetEngine().network};
};

TEST_F(LostConnectionTest, AJoinerRidesOutACutAndGivesUpOnALobbyThatHasGone) {
    const Lobby lobby = player.Finish(other.CreateLobby({"Lobby", 8, false, {{"MapIndex", {"0"}}}})).lobby.value();
    player.Play("tap Join \n type " + lobby.code + "\n tap Submit \n until \"Lobby code\"");

    link.Cut(true);
    ASSERT_TRUE(player.Finish(other.UpdateLobby(lobby.id, {{"MapIndex", {"2"}}})).lobby);
    player.Play("wait 5 \n expect \"Harbour Deck\"");
    link.Cut(false);
    player.Play("until \"Bay Expressway\" 1.1");

    ASSERT_TRUE(player.Finish(other.DeleteLobby(lobby.id)));
    player.Play("wait 9 \n expect \"Lobby code\" \n until \"Lost the connection\" 2 \n expect Host");
    player.Play("tap Host \n until HostPlayer \n expect Ready \n expect-not \"Lost the connection\"");
}

TEST_F(LostConnectionTest, AHostRidesOutACutAndSeesAJoinerWhoQuitsGo) {
    player.Play("tap Host \n until \"Lobby code\"");
    const std::string lobbyId = Held().id;
    ASSERT_TRUE(player.Finish(other.JoinLobbyByCode(Held().code, {{"Gamertag", {"JoinPlayer"}}})).lobby);

    link.Cut(true);
    player.Play("wait 5");
    link.Cut(false);
    ASSERT_TRUE(player.Finish(other.UpdatePlayer(lobbyId, other.PlayerId(), {{"IsReady", {"True"}}})).lobby);
    player.Play("until READY 1.1 \n expect JoinPlayer");

    // The joiner's last poll; then it quits without a word.
    ASSERT_TRUE(player.Finish(other.FetchLobby(lobbyId)).lobby);
    player.Play("wait 9 \n expect JoinPlayer \n wait 5 \n expect-not JoinPlayer \n expect \"Lobby code\"");
}

}  // namespace
}  // namespace holeshot
