// The key codes the default "Config.ini" gives the buttons the tests and tools press.
#pragma once

constexpr int KEY_DECISION = 30, KEY_CANCEL = 31, KEY_HELP2 = 16, KEY_HELP3 = 17, KEY_HELP4 = 18,
              KEY_HELP5 = 2, KEY_HELP6 = 3, KEY_HELP7 = 4;
