// The stand-in frame the match scenes still run until they are built: a black frame that
// follows DECISION or CANCEL alone.
#include "frontend/frontend.h"
#include "platform/platform.h"

void RunPlaceholderFrame(SceneId onDecision, SceneId onCancel) {
    DeviceClear(CLEAR_TARGET, 0xFF000000u, 1.0f, 0);
    DeviceBeginScene();
    DeviceEndScene();
    if (!DevicePresent()) DeviceReset(GetPresentParameters());
    PollInput();
    ButtonMask pressed = GetButtonState().Pressed;
    if (pressed == BUTTON_DECISION && onDecision >= 0) CurrentScene = onDecision;
    else if (pressed == BUTTON_CANCEL && onCancel >= 0) CurrentScene = onCancel;
}
