#pragma once

#include "engine/ui/control.h"
#include "engine/ui/view.h"

namespace holeshot {

/// A challenge that waits a while for its answer, and then goes away.
class MEET_ChallengePopUp : public Component {
public:
    void StartPopUp();
    void AcceptChallenge() { Answer(challengeAccepted); }
    void DeclineChallenge() { Answer(challengeDeclined); }

    bool isChallengePopUpShown = false;
    bool challengeAccepted = false;
    bool challengeDeclined = false;
    float showChallengeTime = 15;
    float timeLeft = 0;
    Ref<View> challengePopUpContainer;
    Ref<Slider> popupSlider;

private:
    void OnStart() override { isChallengePopUpShown = false; }
    void OnFrame() override;

    Task<> Prompt();
    void Answer(bool& answer);

    Task<> prompt;
};

}  // namespace holeshot
