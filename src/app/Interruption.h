// SIGINT and SIGTERM end a run of dotbend cleanly in every mode: the frame loop stops at the
// end of its frame, and the files asked for at exit (the state dump, the recording's end,
// the settings) are written as at a normal end.
#pragma once

// Catches both signals from now on; a second one ends the process at once, as usual.
void CatchInterruptions();
// The number of the signal caught, or 0.
int Interruption();
