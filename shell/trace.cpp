// The diagnostic trace: one line per call on standard error, this platform's debugger output.
#include "shell/shell.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>

static char TraceBuffer[TRACE_BUFFER_SIZE];

static void OutputTraceBuffer() {
    size_t length = std::strlen(TraceBuffer);
    std::fwrite(TraceBuffer, 1, length, stderr);
    if (length == 0 || TraceBuffer[length - 1] != '\n') std::fputc('\n', stderr);
    std::fflush(stderr);
}

// vsnprintf cuts a long line to fit the buffer instead of writing past it.
void DebugTrace(const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    std::vsnprintf(TraceBuffer, sizeof TraceBuffer, format, arguments);
    va_end(arguments);
    OutputTraceBuffer();
}

void DebugTraceValue(const char* label, int32_t value) {
    DebugTrace("%10s %10ld", label, static_cast<long>(value));
}
