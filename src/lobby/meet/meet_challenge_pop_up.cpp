/*
 * Shows a challenge for a set time and keeps the answer in two flags. A coroutine closes the
 * prompt when the time is up, while a separate countdown drives the slider. A timeout clears both
 * flags, but an answer keeps its flag until the next prompt starts.
 */
#include "lobby/meet/meet_challenge_pop_up.h"

#include "engine/base/log.h"

namespace holeshot {

void MEET_ChallengePopUp::StartPopUp() {
    timeLeft = showChallengeTime;
    isChallengePopUpShown = true;
    challengeAccepted = challengeDeclined = false;
    // An earlier prompt would close this one before its time.
    prompt.Stop();
    prompt = Prompt();
}

void MEET_ChallengePopUp::OnFrame() {
    timeLeft = isChallengePopUpShown ? timeLeft - GetClock().RealFrameTime() : showChallengeTime;
    popupSlider->maxValue = showChallengeTime;
    popupSlider->SetValue(timeLeft);
}

Task<> MEET_ChallengePopUp::Prompt() {
    Log("MEET_ChallengePopUp: Prompt started.");
    challengePopUpContainer->Show();
    co_await Wait(showChallengeTime);
    challengePopUpContainer->Hide();
    isChallengePopUpShown = challengeAccepted = challengeDeclined = false;
    Log("MEET_ChallengePopUp: Prompt finished.");
}

void MEET_ChallengePopUp::Answer(bool& answer) {
    isChallengePopUpShown = false;
    answer = true;
    challengePopUpContainer->Hide();
    // Left running, the coroutine would clear the answer at the end of its wait.
    prompt.Stop();
}

}  // namespace holeshot
