#pragma once

// The cat with all its steps, for code that reaches through PlayerControl.

#include "cat/controller/animator_control.h"
#include "cat/controller/fall_process.h"
#include "cat/controller/ground_detect.h"
#include "cat/controller/jump_process.h"
#include "cat/controller/move_detect.h"
#include "cat/controller/move_process.h"
#include "cat/controller/player_control.h"
#include "cat/controller/slide_process.h"
