// Includes back the folder that includes it: the cycle the include graph must find.
#pragma once

#include "left/Left.h"
