// A header of one folder that includes one of another, which includes it back.
#pragma once

#include "right/Right.h"
