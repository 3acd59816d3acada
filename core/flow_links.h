#pragma once
// The level flow's links to the state that other parts of the game keep across rooms:
// objMusic's `replay` (the tutorial card was dismissed since the last fresh entry) and
// objController's `candie` (the deaths budget of this visit is set).
namespace tarnel {

class objFinishBack;
class objSkipButton;

double musicReplay();
void setMusicReplay(double value);
double controllerCandie();
void setControllerCandie(double value);

// The world's finish record, run by the finish panel at its creation: it judges and
// stores the missions and gives the panel its picture and its 19-frame timer.
void runFinishRecord(objFinishBack& panel);
// The world's skip record, run by the skip button at its touch.
void runSkipRecord(objSkipButton& button);

}  // namespace tarnel
