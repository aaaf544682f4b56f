// JPEG decoding through libjpeg.
#include <csetjmp>
#include <cstdio>

#include <jpeglib.h>
#include <jerror.h>

#include "platform/formats/image.h"

// A progressive file is decoded scan by scan, each a pass over the whole picture, so a small
// file of thousands of scans would keep the game busy for seconds. Encoders write about ten;
// more than JPEG_SCANS_MAX are refused, and so are scans beyond JPEG_SCAN_PIXELS_MAX pixels
// in all (about half a second of decoding; ten scans of a 4096 by 4096 picture still pass).
constexpr int JPEG_SCANS_MAX = 64;
constexpr uint64_t JPEG_SCAN_PIXELS_MAX = uint64_t(1) << 28;

// libjpeg reports errors by calling back; we jump out and fail instead of exiting.
struct JpegErrorTrap {
    jpeg_error_mgr Manager;  // first, so that the error manager leads back to the trap
    jpeg_progress_mgr Progress;
    std::jmp_buf Escape;
    bool Truncated;
};

static void LeaveOnJpegError(j_common_ptr info) {
    std::longjmp(reinterpret_cast<JpegErrorTrap*>(info->err)->Escape, 1);
}

// libjpeg's progress monitor runs as each scan is read in, before its data is decoded.
static void LimitJpegScans(j_common_ptr info) {
    auto* decompress = reinterpret_cast<j_decompress_ptr>(info);
    uint64_t scans = uint64_t(decompress->input_scan_number);
    uint64_t pixels = uint64_t(decompress->image_width) * decompress->image_height;
    if (scans > JPEG_SCANS_MAX || scans * pixels > JPEG_SCAN_PIXELS_MAX) LeaveOnJpegError(info);
}

// A file that ends early only earns a warning from libjpeg; we refuse it.
static void NoteJpegMessage(j_common_ptr info, int level) {
    auto* trap = reinterpret_cast<JpegErrorTrap*>(info->err);
    if (level < 0 && trap->Manager.msg_code == JWRN_JPEG_EOF) trap->Truncated = true;
}

static void CopyRgbRow(const uint8_t* rgb, uint32_t width, uint8_t* rgba) {
    for (uint32_t x = 0; x < width; ++x) {
        rgba[x * 4 + 0] = rgb[x * 3 + 0];
        rgba[x * 4 + 1] = rgb[x * 3 + 1];
        rgba[x * 4 + 2] = rgb[x * 3 + 2];
        rgba[x * 4 + 3] = 255;
    }
}

// Runs libjpeg into out; false when it stops with an error or the data ends early.
static bool RunDecompressor(jpeg_decompress_struct* info, JpegErrorTrap* trap, Image* out,
                            std::vector<uint8_t>* row) {
    if (setjmp(trap->Escape)) return false;
    jpeg_read_header(info, TRUE);
    // Refuse oversized pictures before libjpeg sizes its buffers by what the header claims.
    if (info->image_width == 0 || info->image_height == 0 ||
        info->image_width > uint32_t(IMAGE_MAX_SIDE) || info->image_height > uint32_t(IMAGE_MAX_SIDE))
        return false;
    info->out_color_space = JCS_RGB;
    jpeg_start_decompress(info);
    uint32_t width = info->output_width, height = info->output_height;
    if (width == 0 || height == 0 || info->output_components != 3) return false;
    out->Pixels.resize(size_t(width) * height * 4);
    row->resize(size_t(width) * 3);
    while (info->output_scanline < height) {
        uint8_t* line = row->data();
        size_t y = info->output_scanline;
        if (jpeg_read_scanlines(info, &line, 1) != 1) return false;
        CopyRgbRow(line, width, out->Pixels.data() + y * width * 4);
    }
    jpeg_finish_decompress(info);
    out->Width = int32_t(width);
    out->Height = int32_t(height);
    return !trap->Truncated;
}

bool DecodeJpeg(const uint8_t* data, size_t size, Image* out) {
    if (!data || size == 0) return false;
    jpeg_decompress_struct info = {};
    JpegErrorTrap trap = {};
    info.err = jpeg_std_error(&trap.Manager);
    trap.Manager.error_exit = LeaveOnJpegError;
    trap.Manager.emit_message = NoteJpegMessage;
    trap.Progress.progress_monitor = LimitJpegScans;
    jpeg_create_decompress(&info);
    info.progress = &trap.Progress;  // after the creation, which clears the record
    jpeg_mem_src(&info, const_cast<unsigned char*>(data), static_cast<unsigned long>(size));
    Image decoded;
    std::vector<uint8_t> row;
    bool ok = RunDecompressor(&info, &trap, &decoded, &row);
    jpeg_destroy_decompress(&info);
    if (ok) *out = std::move(decoded);
    return ok;
}
