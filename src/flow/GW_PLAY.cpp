/*
 * Passes the screen's enable event on to the board, and does nothing while no board exists.
 */
#include "flow/GW_PLAY.h"

#include "board/GameControl.h"

void GW_PLAY::OnEnable() {
    if (GameControl::instance) GameControl::instance->StartNewLevel();
}
