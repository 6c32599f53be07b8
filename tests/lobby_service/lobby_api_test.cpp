/*
 * Runs the lobby service in process: requests are plain values handed to Answer with a LobbyRules,
 * and the tests judge the status and JSON body that come back. The fixture signs in three players,
 * opens a lobby for the host and seats the guest before a test body starts. Time is a variable
 * that the rules read through a lambda, so nothing lapses until a test moves it. Current, a fetch
 * made as the host, is the usual witness for whether a request changed anything.
 */
#include "lobby_service/lobby_api.h"

#include <gmock/gmock.h>

#include "engine/base/lobby_json.h"
#include "support/mutate.h"

namespace holeshot {
namespace {

using namespace std::chrono_literals;

// Builds the body of a PATCH. The service merges these entries into what it holds, so keys left
// out keep their values.
std::string Update(DataMap data) { return ToJson(DataUpdate{std::move(data)}); }

/// A lobby with a host and a guest, and a stranger who is signed in.
class LobbyApiTest : public testing::Test {
protected:
    int Status(const ApiRequest& request) { return Answer(rules, request).status; }
    // Drops the status, so use it where the request is expected to succeed and the body to hold a
    // lobby.
    Lobby Ask(const ApiRequest& request) { return FromJson<Lobby>(Answer(rules, request).body); }
    // Takes one of the twelve sign-ins that the fixture's rules allow; three are gone before a
    // test body runs.
    SignIn NewPlayer() { return FromJson<SignIn>(Answer(rules, {"POST", "/v1/sign-in"}).body); }
    Lobby Current() { return Ask({"GET", path, host.token}); }

    static ApiRequest Create(const SignIn& player, NewLobby request = {"Lobby", 8}) {
        return {"POST", "/v1/lobbies", player.token, ToJson(request)};
    }
    static ApiRequest Join(const SignIn& player, const std::string& code, DataMap data = {}) {
        return {"POST", "/v1/join", player.token, ToJson(JoinRequest{code, std::move(data)})};
    }
    // Both steps matter: moving the clock alone does not run Sweep, which is what the tests of
    // lapsing exercise.
    void Pass(LobbyRules::Time time) {
        now += time;
        rules.Sweep();
    }

    // The members from here down depend on their order. The clock must have a value before the
    // rules read it, the rules must exist before anyone signs in, and the code must be known
    // before the guest can join.
    LobbyRules::Time now = 1h;
    LobbyRules rules{{.signIns = 12, .lobbies = 3}, [this] { return now; }};
    SignIn host = NewPlayer(), guest = NewPlayer(), stranger = NewPlayer();
    std::string code = Ask(Create(host, {"Lobby", 8, false, {{"MapIndex", {"0"}}}})).code;
    // Working out the path is also what seats the guest, since the id is taken from the answer to
    // the join.
    std::string path = "/v1/lobbies/" + Ask(Join(guest, code, {{"Id", {guest.playerId}}})).id;
    std::string guestPath = path + "/players/" + guest.playerId;
};

TEST_F(LobbyApiTest, UpdatesMergeAndEachIsNewerThoughTheClockStandsStill) {
    // Quotes, a backslash, a newline, unbalanced brackets and text beyond ASCII must all survive
    // the trip through JSON and back unchanged.
    const std::string awkward = "\"quoted\" \\ {new\nline}, 峠[";
    const Lobby joined = Current();
    const Lobby ready = Ask({"PATCH", guestPath, guest.token, Update({{"IsReady", {awkward}}})});
    const Lobby moved = Ask({"PATCH", path, host.token, Update({{"MapIndex", {"2"}}})});

    // The fixture's clock never moves here, so the stamps can grow only if the rules push each one
    // past the last.
    EXPECT_LT(joined.lastUpdated, ready.lastUpdated);
    EXPECT_LT(ready.lastUpdated, moved.lastUpdated);
    EXPECT_EQ(moved.hostId, host.playerId);
    EXPECT_EQ(moved.data.at("MapIndex").value, "2");
    // Id came with the join and IsReady with the later update; finding both shows a merge. The
    // host has place 0 and the guest place 1.
    EXPECT_EQ(moved.players.at(1).data, (DataMap{{"Id", {guest.playerId}}, {"IsReady", {awkward}}}));

    EXPECT_EQ(Status({"POST", path + "/heartbeat", host.token}), 200);
    // Equality covers lastUpdated too, so a heartbeat must not make the lobby look changed.
    EXPECT_EQ(Ask({"GET", path, guest.token}), moved);
    EXPECT_THAT(ToJson(moved), testing::Not(testing::HasSubstr(host.token)));

    EXPECT_EQ(Status({"DELETE", path, host.token}), 200);
    EXPECT_EQ(Status({"GET", path, guest.token}), 404);
    EXPECT_EQ(Status(Join(stranger, code)), 404);
}

TEST_F(LobbyApiTest, ForbiddenAndMalformedRequestsGetAReasonAndChangeNothing) {
    const std::string change = Update({{"MapIndex", {"1"}}});
    // The lobby already holds MapIndex, so these sixteen new keys would make seventeen once
    // merged, one over the limit.
    DataMap sixteenKeys;
    for (int i = 0; i < 16; ++i) sixteenKeys[std::to_string(i)] = {};

    // Rows are built to fail for one reason only. 4294967304 is 2^32 + 8, which would pass as
    // eight seats if cut to 32 bits. The large body is a valid update followed by spaces, so its
    // size alone condemns it. The long value comes after a good entry, which must not be kept on
    // its own. The refused create comes from the guest, who would lose their seat here if it were
    // half carried out.
    const struct {
        const char* what;
        int status;
        ApiRequest request;
    } cases[] = {
        {"no token", 401, {"GET", path}},
        {"an id for a token", 401, {"DELETE", path, host.playerId}},
        {"a stranger fetches", 403, {"GET", path, stranger.token}},
        {"a stranger updates themselves",
         403,
         {"PATCH", path + "/players/" + stranger.playerId, stranger.token, change}},
        {"a guest picks the map", 403, {"PATCH", path, guest.token, change}},
        {"a guest keeps it alive", 403, {"POST", path + "/heartbeat", guest.token}},
        {"a guest deletes", 403, {"DELETE", path, guest.token}},
        {"the host updates a guest", 403, {"PATCH", guestPath, host.token, change}},
        {"another's Id in an update", 403, {"PATCH", guestPath, guest.token, Update({{"Id", {host.playerId}}})}},
        {"another's Id in a join", 403, Join(stranger, code, {{"Id", {host.playerId}}})},
        {"another's Id in a create", 403, Create(guest, {"Lobby", 8, false, {}, {{"Id", {host.playerId}}}})},
        {"an empty code", 400, Join(stranger, "")},
        {"an unknown code", 404, Join(host, "000000")},
        {"an unknown lobby", 404, {"GET", "/v1/lobbies/", host.token}},
        {"an unknown path", 404, {"GET", path + "/..", host.token}},
        {"the wrong method", 405, {"GET", path + "/heartbeat", host.token}},
        {"nine seats", 400, Create(host, {"Lobby", 9})},
        {"no seats", 400, Create(host, {"Lobby", 0})},
        {"no name", 400, Create(host, {"", 8})},
        {"seats that wrap round to 8",
         400,
         {"POST", "/v1/lobbies", host.token,
          R"({"name":"L","maxPlayers":4294967304,"isPrivate":false,"data":{},"playerData":{}})"}},
        {"a long value", 400, {"PATCH", path, host.token, Update({{"A", {"1"}}, {"B", {std::string(257, 'x')}}})}},
        {"a long key", 400, {"PATCH", path, host.token, Update({{std::string(33, 'k'), {}}})}},
        {"too many keys once merged", 400, {"PATCH", path, host.token, Update(sixteenKeys)}},
        {"a large body", 413, {"PATCH", path, host.token, change + std::string(kMaxRequestBytes, ' ')}},
        {"no body", 400, {"PATCH", path, host.token}},
        {"a missing field", 400, {"PATCH", path, host.token, "{}"}},
        {"deep nesting", 400, {"PATCH", path, host.token, std::string(8000, '[') + std::string(8000, ']')}},
        {"not UTF-8", 400, {"PATCH", path, host.token, Update({{"A", {"\xff"}}})}},
        {"a number", 400, {"PATCH", path, host.token, R"({"data":{"A":{"value":1,"visibility":"member"}}})"}},
        {"public data", 400, {"PATCH", path, host.token, R"({"data":{"A":{"value":"","visibility":"public"}}})"}},
    };
    const Lobby before = Current();
    for (const auto& [what, status, request] : cases) {
        SCOPED_TRACE(what);
        const ApiAnswer answer = Answer(rules, request);
        ASSERT_EQ(answer.status, status);
        EXPECT_NE(FromJson<Reason>(answer.body).error, "");
        // Compared after every row, so a change is pinned on the request that made it.
        EXPECT_EQ(Current(), before);
    }
}

TEST_F(LobbyApiTest, SeatsLobbiesAndSignInsAreBounded) {
    // Host and guest hold two of the eight seats, so six newcomers fill the lobby.
    for (int seat = 3; seat <= 8; ++seat) EXPECT_EQ(Status(Join(NewPlayer(), code)), 200);
    EXPECT_EQ(Status(Join(stranger, code)), 409);
    EXPECT_EQ(Ask(Join(guest, code)).players.size(), 8u) << "a member who comes back has a seat already";

    EXPECT_EQ(Status(Create(NewPlayer())), 200);
    EXPECT_EQ(Status(Create(NewPlayer())), 200);
    // The fixture's lobby and the two just made reach the limit of three. The sign-in for this
    // player still succeeds, as the twelfth: 3 + 6 + 3.
    EXPECT_EQ(Status(Create(NewPlayer())), 429);
    EXPECT_EQ(Status({"POST", "/v1/sign-in"}), 429);
    // A sign-in that carries a live token renews that player instead of adding one, so it passes
    // even at the limit.
    EXPECT_EQ(FromJson<SignIn>(Answer(rules, {"POST", "/v1/sign-in", host.token}).body).playerId, host.playerId);
}

TEST_F(LobbyApiTest, EnteringAnotherLobbyLeavesTheLast) {
    // Creating a lobby counts as entering it, so the guest's seat in the host's lobby is given up.
    std::string otherCode = Ask(Create(guest)).code;
    EXPECT_EQ(Current().players.size(), 1u);

    // Codes are matched without regard to case, so a player may type one in small letters.
    for (char& letter : otherCode) letter = static_cast<char>(std::tolower(letter));
    EXPECT_EQ(Ask(Join(host, otherCode)).players.size(), 2u);
    // The host was the last member, and an emptied lobby goes along with its code.
    EXPECT_EQ(Status(Join(stranger, code)), 404);
}

TEST_F(LobbyApiTest, AbsentMembersIdleSignInsAndLobbiesWithoutHeartbeatsLapse) {
    const Lobby before = Current();
    Pass(10s);
    ASSERT_EQ(Current(), before) << "a poll may be ten seconds late";
    Pass(1s);
    const Lobby alone = Current();
    EXPECT_EQ(alone.players.size(), 1u) << "a guest who stopped polling has gone";
    EXPECT_GT(alone.lastUpdated, before.lastUpdated);
    // 403 and not 401: the guest has lost the seat, but the sign-in is still good.
    EXPECT_EQ(Status({"GET", path, guest.token}), 403);

    // The host polls every 15 seconds here, a gap that would have cost a guest the seat. The 41
    // rounds last 615 seconds, during which the guest's token goes unused and lapses.
    for (int beat = 0; beat <= 40; ++beat) {
        ASSERT_EQ(Current(), alone) << "the host stays, however long it goes without polling";
        ASSERT_EQ(Status({"POST", path + "/heartbeat", host.token}), 200);
        Pass(15s);
    }
    EXPECT_EQ(Status({"GET", path, guest.token}), 401);

    // The last heartbeat was 15 seconds ago, so this makes 45, which is still allowed; one second
    // more ends the lobby. The host's fetch in between does not count as a heartbeat.
    Pass(30s);
    EXPECT_EQ(Status({"GET", path, host.token}), 200);
    Pass(1s);
    EXPECT_EQ(Status({"GET", path, host.token}), 404);
    EXPECT_EQ(Status(Join(host, code)), 404);
}

TEST_F(LobbyApiTest, SignInsGuessedCodesAndNewLobbiesAreRationedByAddressAndPlayer) {
    // A separate service with default limits, because the fixture's small ones would be reached
    // first. It shares the fixture's clock.
    LobbyRules service{{}, [this] { return now; }};
    const auto signIn = [&](const std::string& address) {
        // A refused sign-in comes back as an empty SignIn, so callers test for an empty token.
        const ApiAnswer answer = Answer(service, {"POST", "/v1/sign-in", "", "", address});
        return answer.status == 200 ? FromJson<SignIn>(answer.body) : SignIn{};
    };
    const auto status = [&](const ApiRequest& request, const std::string& address) {
        ApiRequest from = request;
        from.address = address;
        return Answer(service, from).status;
    };
    const auto times = [&](int count, const auto& ask) {
        std::vector<int> statuses;
        for (int i = 0; i < count; ++i) statuses.push_back(ask());
        return statuses;
    };
    using testing::Each;

    std::vector<SignIn> household;
    for (int i = 0; i < 20; ++i) household.push_back(signIn("10.0.0.1"));
    EXPECT_THAT(household, Each(testing::Field(&SignIn::token, testing::Ne(""))));
    EXPECT_EQ(signIn("10.0.0.1").token, "") << "the twenty-first from one address";
    EXPECT_NE(signIn("10.0.0.2").token, "") << "another address";
    // Thirty seconds earn this address one more sign-in, not a fresh twenty: the next is granted
    // and the one after refused.
    now += 30s;
    EXPECT_NE(signIn("10.0.0.1").token, "");
    EXPECT_EQ(signIn("10.0.0.1").token, "");

    const SignIn guesser = household[0], neighbour = household[1], elsewhere = signIn("10.0.0.3");
    const std::string real = FromJson<Lobby>(Answer(service, Create(elsewhere)).body).code;
    // Ten wrong codes use up the allowance of both the player and the address, which the next
    // three joins test separately.
    EXPECT_THAT(times(10, [&] { return status(Join(guesser, "ZZZZZZ"), "10.0.0.1"); }), Each(404));
    EXPECT_EQ(status(Join(guesser, real), "10.0.0.1"), 429) << "not even the right code gets through";
    EXPECT_EQ(status(Join(neighbour, real), "10.0.0.1"), 429) << "nor from the same address";
    EXPECT_EQ(status(Join(guesser, real), "10.0.0.4"), 429) << "nor with the same token";
    // A new player at the address the guesser moved to gets in, so that refused attempt did not
    // count against the address.
    EXPECT_EQ(status(Join(signIn("10.0.0.4"), real), "10.0.0.4"), 200);
    now += 60s;
    EXPECT_EQ(status(Join(guesser, real), "10.0.0.1"), 200);

    EXPECT_THAT(times(10, [&] { return status(Create(neighbour), "10.0.0.1"); }), Each(200));
    EXPECT_EQ(status(Create(neighbour), "10.0.0.1"), 429);
    now += 10s;
    EXPECT_EQ(status(Create(neighbour), "10.0.0.1"), 200);

    // Sign-ins kept alive pile up only so far, however slowly they come.
    int held = static_cast<int>(household.size()) + 1;
    // Each round waits long enough to earn a sign-in, so refusals in the later rounds come from
    // the cap on sign-ins held at once and not from the rate.
    for (int round = 0; round < 30; ++round) {
        now += 30s;
        for (const SignIn& player : household) Answer(service, {"POST", "/v1/sign-in", player.token});
        const SignIn more = signIn("10.0.0.1");
        if (!more.token.empty()) household.push_back(more);
    }
    // The extra one is the sign-in granted after the first thirty-second wait but never put in
    // household. The count starts at 20 + 1 = 21, and 19 more make forty.
    EXPECT_EQ(static_cast<int>(household.size()) + 1, held + 19) << "forty at once";
    now += 601s;
    service.Sweep();
    EXPECT_NE(signIn("10.0.0.1").token, "") << "once they have lapsed";
}

TEST_F(LobbyApiTest, MutatedRequestsAreRefusedWholeOrLeaveASoundLobby) {
    const ApiRequest originals[] = {
        Create(stranger, {"Lobby", 8, false, {{"MapIndex", {"0"}}}, {{"Id", {stranger.playerId}}}}),
        Join(stranger, code, {{"Id", {stranger.playerId}}}),
        {"PATCH", guestPath, guest.token, Update({{"Id", {guest.playerId}}, {"IsReady", {"True"}}})},
        {"PATCH", path, host.token, Update({{"MapIndex", {"1"}}})},
        {"DELETE", path, guest.token},
    };
    // The fixed seed gives the same requests on every run, so a failure can be repeated.
    Random random(10);
    int accepted = 0;
    Lobby before = Current();
    for (int round = 0; round < 10'000; ++round) {
        ApiRequest request = random.Pick(originals);
        // The body is listed three times, so about three in five mutations land there.
        std::string* parts[] = {&request.path, &request.token, &request.body, &request.body, &request.body};
        std::string& part = *random.Pick(parts);
        part = Mutate(part, random);

        const int status = Status(request);
        const Lobby after = Current();
        if (status == 200) {
            ++accepted;
        } else {
            // Integer division keeps the first digit: 403 gives 4 and passes, while 500 gives 5
            // and fails.
            ASSERT_EQ(status / 100, 4) << request.body;
            ASSERT_EQ(after, before) << request.body;
        }
        for (const LobbyMember& member : after.players) {
            ASSERT_LE(member.data.size(), 16u);
            // A member's Id entry may be absent, but when present it must name that member,
            // whatever the mutated request claimed.
            ASSERT_TRUE(!member.data.contains("Id") || member.data.at("Id").value == member.id);
        }
        // An accepted request may have changed the lobby, so the next refusal is measured against
        // the new state.
        before = after;
    }
    // Without this, a mutator that broke every request would leave the rules for accepted ones
    // untested.
    EXPECT_GT(accepted, 20) << "the mutations should get past the parser now and then";
}

}  // namespace
}  // namespace holeshot
