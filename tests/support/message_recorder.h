// A recorder in place of the message box, so that tests see the messages and never block.
#pragma once
#include <string>
#include <vector>

#include "platform/message_box.h"

struct RecordedMessage {
    std::string Caption;
    std::string Text;
    int Icon;
};

inline std::vector<RecordedMessage> RecordedMessages;

inline void RecordMessage(const char* caption, const char* text, int icon) {
    RecordedMessages.push_back({caption ? caption : "", text ? text : "", icon});
}

// Starts recording afresh; StopRecordingMessages gives the real box back.
inline void RecordMessages() {
    RecordedMessages.clear();
    SetMessageBoxHandler(RecordMessage);
}
inline void StopRecordingMessages() { SetMessageBoxHandler(nullptr); }
