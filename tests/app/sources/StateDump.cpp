// The app folder builds only into the dotbend executable; in-process tests compile this
// part of it in here.
#include "app/StateDump.cpp"
