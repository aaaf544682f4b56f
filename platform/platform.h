// Platform services: graphics, input, sound and the millisecond timer.
#pragma once
#include "platform/graphics/graphics.h"
#include "platform/input/extra_keys.h"
#include "platform/input/input.h"
#include "platform/input/mouse.h"
#include "platform/sound/sound.h"
#include "platform/timer.h"
