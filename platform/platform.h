// Platform services: graphics, input, sound and the millisecond timer.
#pragma once
#include "platform/graphics.h"
#include "platform/input.h"
#include "platform/sound.h"
#include "platform/timer.h"
