#include "lobby/meet/avatar.h"
#include "lobby/rooms/lobby_ui.h"
#include "lobby/test_player.h"
#include "support/engine_test.h"
#include "support/log_capture.h"

namespace holeshot {
namespace {

/// A game in the lobby scene, and another player who talks to the same service without one.
class LobbyScreensTest : public testing::Test {
protected:
    LobbyScreensTest() {
        other.locate = [url = server->Url()] { return url; };
        player.Finish(other.Initialize());
        player.Finish(other.SignInAnonymously());
    }

    Lobby JoinTheOthersLobby() {
        const Lobby lobby = player.Finish(other.CreateLobby({"Lobby", 8})).lobby.value();
        player.Play("tap Join \n type " + lobby.code + "\n key down Return \n until \"Lobby code\"");
        return lobby;
    }
    const Lobby& Held() { return player.Find<LobbyManager>().GetLobby().value(); }

    std::optional<LobbyServer> server{Address{}};
    TestPlayer player{"Lobby", server->Url()};
    LobbyClient other{player.GetEngine().network};
};

TEST_F(LobbyScreensTest, AHostSharesItsDataKeepsTheLobbyAliveAndClosesItOnLeaving) {
    const LogCapture log;
    int notifications = 0;
    player.Find<GameLobbyManager>().OnLobbyUpdated.Listen([&] { ++notifications; });
    player.Play("tap Host \n wait 31");
    EXPECT_EQ(log.Count("Heartbeat"), 3);
    EXPECT_EQ(notifications, 0) << "a poll that finds nothing new tells nobody";

    const Lobby lobby = Held();
    EXPECT_EQ(lobby.maxPlayers, 8);
    EXPECT_EQ(lobby.data, (DataMap{{"MapIndex", {"0"}}}));
    EXPECT_EQ(lobby.players.at(0).data,
              (DataMap{{"Id", {lobby.hostId}}, {"Gamertag", {"HostPlayer"}}, {"IsReady", {"False"}}}));

    for (const auto& [arrow, index] :
         {std::pair{"Previous map", "0"}, {"Next map", "1"}, {"Next map", "2"}, {"Next map", "2"}}) {
        player.Play(fmt::format("tap \"{}\"", arrow));
        EXPECT_EQ(Held().data.at("MapIndex").value, index);
    }

    player.Play("tap Back \n until \"Get your crew\"");
    EXPECT_THAT(player.Finish(other.JoinLobbyByCode(lobby.code, {})).failure, testing::HasSubstr("404"));
}

TEST_F(LobbyScreensTest, OnlyTheFiguresOfPlayersInTheLobbyAreBaked) {
    const auto figures = player.GetEngine().scenes.Active()->Root().GetAllInChildren<AvatarRenderer>();
    ASSERT_EQ(figures.size(), 8u);
    const auto baked = [&] {
        return std::ranges::count_if(figures,
                                     [](const AvatarRenderer* figure) { return figure->vehicleMaterial != nullptr; });
    };
    EXPECT_EQ(baked(), 0);
    player.Play("tap Host \n until HostPlayer");
    EXPECT_EQ(baked(), 1);
    ASSERT_EQ(player.Finish(other.JoinLobbyByCode(Held().code, {})).failure, "");
    // Within the next poll.
    player.Play("wait 1.5");
    EXPECT_EQ(baked(), 2);
}

TEST_F(LobbyScreensTest, AJoinerWhoQuitsLeavesTheLobbyInPlace) {
    const Lobby lobby = JoinTheOthersLobby();
    player.GetEngine().Quit();
    EXPECT_EQ(player.Finish(other.FetchLobby(lobby.id)).lobby.value().players.size(), 2u);
}

TEST_F(LobbyScreensTest, AnyMapIndexShowsAMapFromTheList) {
    const Lobby lobby = JoinTheOthersLobby();
    const std::pair<const char*, const char*> cases[] = {
        {"1", "Dockside Strip"}, {"one", "Harbour Deck"}, {"3", "Bay Expressway"},         {"-1", "Harbour Deck"},
        {"2", "Bay Expressway"}, {"", "Harbour Deck"},    {"99999999999", "Harbour Deck"}, {"1.5", "Harbour Deck"}};
    for (const auto& [index, map] : cases) {
        ASSERT_TRUE(player.Finish(other.UpdateLobby(lobby.id, {{"MapIndex", {index}}})).lobby);
        player.Play("wait 1.1");
        EXPECT_TRUE(player.session.Shows(map)) << index;
    }
}

TEST_F(LobbyScreensTest, PlatesFollowTheMembersHoweverManyThereAre) {
    player.Play("tap Host");
    const auto visit = [&] {
        player.Finish(other.JoinLobbyByCode(Held().code, {{"Gamertag", {"Visitor"}}, {"IsReady", {"true"}}}));
        player.Play("wait 1.1");
    };
    visit();
    player.Play("expect Visitor \n expect-not READY");

    player.Finish(other.CreateLobby({"Elsewhere", 8}));
    player.Play("wait 1.1 \n expect-not Visitor");

    player.Find<LobbySpawner>()._players.resize(1);
    visit();
    player.Play("expect HostPlayer \n expect-not Visitor");
}

TEST_F(LobbyScreensTest, BadCodesAndAServiceThatGoesDownLeaveTheScreensUsable) {
    const LogCapture log;
    player.Play(R"(
        tap Join
        tap Submit
        tap Code
        type "../峠 ?x"
        tap Submit
        tap Back
        wait 0.3
        tap Host
        until "Lobby code")");
    server.reset();
    player.Play(R"(
        wait 3
        tap Ready
        expect Ready
        tap Back
        until Offline
        tap Host
        tap Join
        type ABCDEF
        tap Submit
        tap Back
        wait 0.3
        tap Back
        until Garage)");
    EXPECT_GE(log.Count("Fetching the lobby failed"), 3) << "it goes on trying";
    EXPECT_EQ(log.Count("Joined with code"), 0);
}

TEST_F(LobbyScreensTest, ALapsedSignInIsRenewedAndOnlyANullUsernameIsReplaced) {
    Engine& engine = player.GetEngine();
    EXPECT_FALSE(engine.preferences.Has("username"));
    engine.preferences.Set("username", "null");

    // A service that has never heard of this player.
    const LobbyServer forgetful{Address{}};
    engine.lobbyService.locate = [url = forgetful.Url()] { return url; };
    player.Finish(engine.lobbyService.Initialize());
    player.Play("tap Host \n until Online \n tap Host \n until HostPlayer");
    EXPECT_THAT(engine.preferences.Get("username"), testing::MatchesRegex("Player[0-9]{1,3}"));
}

using SingletonTest = EngineTest;

TEST_F(SingletonTest, AManagerMadeOnDemandOutlastsTheScene) {
    const Ref<GameLobbyManager> manager = GameLobbyManager::Instance(engine);
    EXPECT_EQ(manager->GetObject().name, "GameLobbyManager");
    engine.scenes.Load("Test");
    Frames();
    EXPECT_EQ(&GameLobbyManager::Instance(engine), manager.Get());
    EXPECT_FALSE(Finish(manager->SetPlayerReady())) << "there is no lobby to be ready in";
}

}  // namespace
}  // namespace holeshot
