// The program's entry point under SDL: where SDL owns it (Android, Windows), this header
// renames main() to the function SDL calls, so the file that defines main() includes it.
#pragma once

#include <SDL.h>
