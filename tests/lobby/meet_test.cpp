#include <malloc.h>
#include <optional>
#include <set>

#include "engine/online/network_manager.h"
#include "engine/online/transport.h"
#include "lobby/meet/avatar.h"
#include "lobby/meet/meet_challenge_pop_up.h"
#include "lobby/meet/meet_speech_bubble.h"
#include "lobby/test_player.h"
#include "scenes/sets/deck.h"
#include "vehicle/preset_cars.h"

namespace holeshot {
namespace {

class MeetTest : public testing::Test {
protected:
    MeetTest() { player.Play("tap Host \n wait 0.3"); }

    Object& Avatar() { return player.Find<NetworkObject>().GetObject(); }
    /// Somebody else's avatar, without the somebody.
    Object& AddStranger() {
        auto& network = player.Find<NetworkManager>();
        Object& stranger = network.GetObject().Instantiate([&](Object& object) {
            object.Add<NetworkObject>(AvatarPose{.owner = 7}, /*isOwner=*/false);
            network.avatarTemplate(object);
        });
        network.spawned(*stranger.Get<NetworkObject>());
        return stranger;
    }

    TestPlayer player{"Car meet"};
};

TEST_F(MeetTest, KeysAndTheJoystickWalkOnlyThePlayersOwnAvatar) {
    Object& stranger = AddStranger();
    const struct {
        const char* lines;
        Vec3 velocity;
    } cases[] = {
        {"key down A", {-3, 0, 0}},
        {"key down D", {3, 0, 0}},
        {"key down W", {3, 0, 3}},
        {"key down S", {3, 0, -3}},
        {"tap Chat", {0, 0, 0}},
        {"key up A \n key up D \n key up W \n key up S \n hold Joystick", {0, 0, 0}},
        {"drag Joystick 10 0", {2.5f, 0, 0}},
        {"drag Joystick 90 0", {2.5f, 0, 0}},
        {"drag Joystick -100 -50", {0, 0, 4}},
        {"release Joystick", {0, 0, 0}},
    };
    for (const auto& [lines, velocity] : cases) {
        player.Play(lines);
        Avatar().SetPosition(Vec3(0));
        stranger.SetPosition(Vec3(0));
        player.Play("wait 0.25");
        EXPECT_LT(glm::distance(Avatar().Position() * 4.0f, velocity), 0.01f) << lines;
        EXPECT_EQ(stranger.Position(), Vec3(0));
    }

    player.Play("key down D \n key down W \n wait 8");
    EXPECT_EQ(Avatar().Position(), Vec3(deck::kAisle.max.x, 0, deck::kAisle.max.y));
}

TEST_F(MeetTest, TheWalkLoopsWhileMovingAndRunsOutToStanding) {
    auto& animation = player.Find<Avatar_AnimatioinControl>();
    std::vector<int> frames;
    const auto watch = [&](const std::string& line, size_t count) {
        player.Play(line);
        for (int frame = 0; frame < 120 && frames.size() < count; ++frame) {
            const int before = animation.currentFrame;
            player.session.Frames();
            if (animation.currentFrame != before) frames.push_back(animation.currentFrame);
        }
    };
    watch("key down A", 8);
    watch("key up A", 99);
    EXPECT_THAT(frames, testing::ElementsAre(1, 2, 3, 4, 5, 6, 1, 2, 3, 4, 5, 6, 0));
    EXPECT_LT(Avatar().LocalScale().x, 0) << "it faces the way that it went";

    // Each stop leaves a stride to finish, which the next start must take over.
    for (int i = 0; i < 3; ++i) player.Play("key down D \n key up D");
    player.Play("key down D \n wait 0.3");
    EXPECT_LE(animation.currentFrame, 3);

    const Bitmap walking = player.GetEngine().Screenshot();
    animation.rend->material->SetFloat("_FrameOffset", 0);
    EXPECT_FALSE(EncodePng(player.GetEngine().Screenshot()) == EncodePng(walking)) << "the frame must reach the screen";
}

TEST_F(MeetTest, AChallengeWaitsFifteenSecondsAndAnAnswerStands) {
    auto& prompt = player.Find<MEET_ChallengePopUp>();
    player.Play("tap Challenge \n wait 10 \n tap Challenge \n wait 10 \n expect Accept");
    EXPECT_NEAR(prompt.popupSlider->Value(), 5, 0.2f);
    player.Play("wait 5.3 \n expect-not Accept");
    EXPECT_FALSE(prompt.challengeAccepted || prompt.challengeDeclined || prompt.isChallengePopUpShown);

    player.Play("tap Challenge \n wait 5 \n tap Accept \n wait 15 \n expect-not Accept");
    EXPECT_TRUE(prompt.challengeAccepted);
    player.Play("tap Challenge \n wait 0.3 \n tap Decline");
    EXPECT_TRUE(prompt.challengeDeclined && !prompt.challengeAccepted);
}

TEST_F(MeetTest, TheCountAndTheBubblesFollowThoseWhoComeAndGo) {
    auto& bubbles = player.Find<MEET_SpeechBubble>();
    Object& leaver = AddStranger();
    AddStranger();
    player.Play("wait 0.1 \n expect 3/16 \n expect \"This is a test message\"");
    ASSERT_EQ(bubbles._playerBubbles.size(), 3u);
    const Rect bubble = bubbles._playerBubbles[0]->GetWidget().ScreenRect();
    EXPECT_NEAR(bubble.Center().x, bubbles._playerBubblePositions[0].x, 10);
    EXPECT_GT(bubble.min.y, bubbles._playerBubblePositions[0].y + 100);

    leaver.Destroy();
    player.Play("until 2/16 5.1");
    AddStranger();
    player.Play("until 3/16 5.1");
    EXPECT_EQ(bubbles._playerBubbles.size(), 3u);
}

TEST_F(MeetTest, EveryBayHoldsARacerDressedInItsParts) {
    std::set<float> bays;
    for (const auto* racer : player.GetEngine().scenes.Active()->Root().GetAllInChildren<VehicleDataDealer>()) {
        EXPECT_NE(racer->vehicleRenderer->texOutput.diffuse, nullptr);
        EXPECT_GT(racer->vehicleRenderer->textureList.size(), 1u);
        bays.insert(std::round(racer->GetObject().Position().x / deck::kBayLength));
    }
    EXPECT_EQ(bays, (std::set<float>{-4, -3, -2, -1, 1, 2, 3, 4}));
}

TEST_F(MeetTest, TheChatEntryCountsCharactersAndNotBytes) {
    player.Play(R"(
        tap Chat
        type "峠 at eleven?"
        expect "CHARACTERS LEFT: 38"
        key down Return
        wait 1
        expect "CHARACTERS LEFT: 50"
        expect "峠 at eleven?"
        wait 4
        expect-not eleven)");
}

/// What the process holds on the heap, which its resident set hides behind the allocator's reserves. The address
/// sanitizer's own count grows with how slowly the machine runs a flood, whatever the meet holds, so it is not used.
std::optional<double> HeapMegabytes() {
#if defined(__SANITIZE_ADDRESS__)
    return std::nullopt;
#else
    return static_cast<double>(mallinfo2().uordblks) / (1024 * 1024);
#endif
}

TEST(MeetFloodTest, AHostileHostCannotCrowdAGuestBeyondTheMeetsPlaces) {
    const auto host = Transport::Listen({"127.0.0.1", 0}, 1);
    ASSERT_TRUE(host);
    TestPlayer guest("Car meet", kOwnLobby, {"127.0.0.1", host->Port()});
    guest.Play("tap Join");
    auto& network = guest.Find<NetworkManager>();
    auto& information = guest.Find<MEET_LobbyInformation>();

    // Sixteen strangers at a time, never the same ones twice, at 12 800 packets a second.
    constexpr int kPacketsPerFrame = 12'800 / 60;
    ClientId nextOwner = 100;
    std::optional<int> peer;
    const auto flood = [&](int frames, int packetsPerFrame) {
        for (int frame = 0; frame < frames; ++frame) {
            while (const auto event = host->Poll()) {
                if (event->kind == Transport::Event::Kind::Connected) peer = event->peer;
            }
            for (int packet = 0; peer && packet < packetsPerFrame; ++packet) {
                Snapshot snapshot{.client = 1};
                for (int i = 0; i < kMaxAvatars; ++i) snapshot.avatars.push_back({nextOwner++, Vec3(i, 0, 0)});
                host->Send(*peer, Encode(snapshot));
            }
            guest.session.Frames();
            const size_t held = network.GetObject().GetAllInChildren<NetworkObject>().size();
            ASSERT_LE(held, size_t{kMaxAvatars});
            ASSERT_LE(information.newPlayerAmount, kMaxAvatars);
        }
    };
    // A full meet first, so that what every avatar needs is loaded before the count starts.
    flood(30, 1);
    ASSERT_TRUE(peer) << "the guest never connected";
    ASSERT_EQ(network.GetState(), NetworkManager::State::Client);
    const std::optional<double> start = HeapMegabytes();

    flood(120, kPacketsPerFrame);
    if (start) {
        EXPECT_LT(*HeapMegabytes() - *start, 10);
    }
    EXPECT_EQ(network.GetState(), NetworkManager::State::Client);
    guest.Play("expect 16/16");

    // A packet with a seventeenth avatar is dropped whole, and the meet stands as it was.
    const auto owners = [&] {
        std::set<ClientId> all;
        for (const NetworkObject* avatar : network.GetObject().GetAllInChildren<NetworkObject>())
            all.insert(avatar->OwnerId());
        return all;
    };
    const std::set<ClientId> before = owners();
    Snapshot crowded{.client = 1};
    for (ClientId owner = 0; owner <= kMaxAvatars; ++owner) crowded.avatars.push_back({owner});
    host->Send(*peer, Encode(crowded));
    flood(10, 0);
    EXPECT_EQ(owners(), before);
}

}  // namespace
}  // namespace holeshot
