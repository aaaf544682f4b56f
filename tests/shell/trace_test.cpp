/*
 * Captures standard error to pin down the exact text of trace lines: the column widths, and the
 * cut when a line outgrows the buffer.
 */
#include <gtest/gtest.h>

#include <string>

#include "shell/shell.h"

TEST(Trace, ScoreLineIsTwentyOneCharacters) {
    testing::internal::CaptureStderr();
    DebugTraceValue("score", 1234);
    std::string out = testing::internal::GetCapturedStderr();
    // The label is padded on the left to 10 characters and the number to 11.
    EXPECT_EQ(out, "     score       1234\n");
    EXPECT_EQ(out.size(), 22u);  // 21 characters and the line end
}

TEST(Trace, LongLabelIsPrintedWholeAndNegativeValuesAlign) {
    testing::internal::CaptureStderr();
    DebugTraceValue("averylonglabel", -5);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "averylonglabel         -5\n");
}

TEST(Trace, OverlongLineIsCutToTheBuffer) {
    std::string label(2000, 'x');
    testing::internal::CaptureStderr();
    DebugTrace("%s", label.c_str());
    std::string out = testing::internal::GetCapturedStderr();
    // One place in the buffer goes to the terminating zero; the line end comes on top of the cut
    // text.
    EXPECT_EQ(out, std::string(TRACE_BUFFER_SIZE - 1, 'x') + "\n");
}
