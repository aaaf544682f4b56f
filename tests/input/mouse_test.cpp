// The mouse readings: clicks one per reading in order and never twice, the wheel's steps
// and the pointer, and nothing clicked through the keys panel.
#include "input_test_support.h"
#include "platform/input/extra_keys.h"
#include "platform/input/mouse.h"

namespace {

// Each test starts on the scripted keyboard device; the base class's TearDown stops it again.
class Mouse : public TempDirectoryTest {
protected:
    void SetUp() override {
        TempDirectoryTest::SetUp();
        ASSERT_TRUE(StartScriptedInput(INPUT_KEYBOARD));
    }
    // One call is one reading: PollInput takes the next queued click and the wheel steps gathered
    // so far, so calling this twice uses up two clicks.
    static MouseReading Read() {
        PollInput();
        return GetMouseReading();
    }
};

TEST_F(Mouse, ClicksComeOnePerReadingInOrderAndNeverTwice) {
    QueueMouseClick(MOUSE_LEFT, 10, 20);
    QueueMouseClick(MOUSE_RIGHT, 30, 40);
    QueueMouseClick(MOUSE_LEFT, 799, 599);
    // The two MOUSE_NONE rows read past the end of the queue: the last click must not repeat, and
    // its position goes back to 0, 0.
    const MouseClick expected[] = {
        {MOUSE_LEFT, 10, 20}, {MOUSE_RIGHT, 30, 40}, {MOUSE_LEFT, 799, 599}, {MOUSE_NONE, 0, 0}, {MOUSE_NONE, 0, 0},
    };
    for (const MouseClick& click : expected) {
        const MouseReading reading = Read();
        EXPECT_EQ(reading.Click.Button, click.Button);
        EXPECT_EQ(reading.Click.X, click.X);
        EXPECT_EQ(reading.Click.Y, click.Y);
        EXPECT_EQ(MouseCancelButtons(reading), click.Button == MOUSE_RIGHT ? BUTTON_CANCEL : 0);
        EXPECT_EQ(GetButtonState().Pressed, 0) << "a click presses no button by itself";
    }
}

TEST_F(Mouse, AFullQueueKeepsTheFirstClicks) {
    // X carries the order of the clicks. The five that come after the queue is full are dropped
    // and overwrite none of the older ones.
    for (int32_t i = 0; i < MOUSE_CLICK_QUEUE_SIZE + 5; ++i) QueueMouseClick(MOUSE_LEFT, i, 0);
    for (int32_t i = 0; i < MOUSE_CLICK_QUEUE_SIZE; ++i) EXPECT_EQ(Read().Click.X, i);
    EXPECT_EQ(Read().Click.Button, MOUSE_NONE);
}

TEST_F(Mouse, TheWheelGivesItsStepsSinceTheLastReadingAndThePointerStays) {
    MoveMousePointer(300, 200, true);
    QueueMouseWheel(1);
    QueueMouseWheel(2);
    MouseReading reading = Read();
    // Wheel steps add up within one reading, 1 + 2 = 3, where clicks would wait for a reading
    // each.
    EXPECT_EQ(reading.WheelSteps, 3);
    EXPECT_TRUE(reading.PointerInside);
    EXPECT_EQ(reading.PointerX, 300);
    EXPECT_EQ(reading.PointerY, 200);
    QueueMouseWheel(-1);
    EXPECT_EQ(Read().WheelSteps, -1);
    reading = Read();
    EXPECT_EQ(reading.WheelSteps, 0);
    EXPECT_EQ(reading.PointerX, 300);
    MoveMousePointer(0, 0, false);
    EXPECT_FALSE(Read().PointerInside);
}

TEST_F(Mouse, StartingTheInputAgainForgetsWhatWasQueued) {
    QueueMouseClick(MOUSE_LEFT, 1, 1);
    QueueMouseWheel(4);
    StopScriptedInput();
    ASSERT_TRUE(StartScriptedInput(INPUT_KEYBOARD));
    const MouseReading reading = Read();
    EXPECT_EQ(reading.Click.Button, MOUSE_NONE);
    EXPECT_EQ(reading.WheelSteps, 0);
}

TEST_F(Mouse, WhileTheKeysPanelIsShownClicksAndTheWheelGoToNothing) {
    constexpr int KEY_F1 = 0x3B;
    // F1 turns the panel on inside the next reading, which already discards the click and the
    // wheel steps queued before it.
    HoldKeys({KEY_F1});
    QueueMouseClick(MOUSE_LEFT, 10, 20);
    QueueMouseWheel(2);
    MouseReading reading = Read();
    ASSERT_TRUE(ExtraKeyToggledOn(EXTRA_KEYS_PANEL));
    EXPECT_EQ(reading.Click.Button, MOUSE_NONE);
    EXPECT_EQ(reading.WheelSteps, 0);
    // F1 has to be seen released by a reading before it can toggle again; the panel stays on
    // meanwhile.
    HoldKeys({});
    QueueMouseClick(MOUSE_RIGHT, 30, 40);
    EXPECT_EQ(MouseCancelButtons(Read()), 0) << "a right click is no CANCEL under the panel";
    HoldKeys({KEY_F1});
    // The toggle is handled before the click, so this one gets through. X is 50, not 30: the click
    // made under the panel was dropped, not kept for later.
    QueueMouseClick(MOUSE_LEFT, 50, 60);
    reading = Read();
    ASSERT_FALSE(ExtraKeyToggledOn(EXTRA_KEYS_PANEL));
    EXPECT_EQ(reading.Click.Button, MOUSE_LEFT) << "the panel closed at this reading";
    EXPECT_EQ(reading.Click.X, 50);
}

}  // namespace
