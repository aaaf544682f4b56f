// The WAV reader: the chunk walk, the format record and the sample data.
#include "platform/formats/wav_reader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    WaveLayout layout;
    std::vector<uint8_t> samples;
    if (OpenWave(data, size, &layout)) ReadWaveData(data, size, layout, &samples);
    return 0;
}
