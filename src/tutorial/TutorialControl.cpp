#include "tutorial/TutorialControl.h"

// The scripts and the overlay join with the tutorial screen; until then level 1 plays freely.
void TutorialControl::StartTutorial(GameMode) {}
