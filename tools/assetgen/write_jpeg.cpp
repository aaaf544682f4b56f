// JPEG writer and reader of the generator, through libjpeg. Full-resolution colour
// (no chroma subsampling) keeps atlas quarters from bleeding into each other.
#include <cstdio>
#include <csetjmp>
#include <vector>

#include <jpeglib.h>

#include "tools/assetgen/picture_files.h"

// Encodes three-channel pixels to a JPEG file and decodes a JPEG back into such pixels. WriteJpeg
// and ReadJpeg open and close the file, while EncodeJpegStream and DecodeJpegStream own the
// libjpeg object between those two steps. A fatal libjpeg error reaches OnJpegError, which jumps
// back to the setjmp of the running stream function; that branch destroys the codec and returns
// false, so the caller still closes the file.
struct JpegError {
    jpeg_error_mgr Manager;
    std::jmp_buf Jump;
};

// Leaves the codec through the jump buffer instead of libjpeg's exit().
static void OnJpegError(j_common_ptr info) {
    // The err pointer addresses Manager, the first member of JpegError, so the cast also reaches
    // Jump; Manager has to stay first.
    JpegError* error = reinterpret_cast<JpegError*>(info->err);
    std::longjmp(error->Jump, 1);
}

// Encodes the RGB image into an open stream; false when libjpeg reports an error.
static bool EncodeJpegStream(FILE* file, const Image8& image, int quality) {
    jpeg_compress_struct info;
    JpegError error;
    // jpeg_std_error fills in all the default handlers, so error_exit is replaced only after it.
    info.err = jpeg_std_error(&error.Manager);
    error.Manager.error_exit = OnJpegError;
    if (setjmp(error.Jump)) {
        jpeg_destroy_compress(&info);
        return false;
    }
    jpeg_create_compress(&info);
    jpeg_stdio_dest(&info, file);
    info.image_width = image.Width;
    info.image_height = image.Height;
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, quality, TRUE);
    // The component table exists only after jpeg_set_defaults; factors of 1 store every component
    // at full resolution.
    for (int c = 0; c < info.num_components; ++c) {
        info.comp_info[c].h_samp_factor = 1;
        info.comp_info[c].v_samp_factor = 1;
    }
    info.optimize_coding = TRUE;
    jpeg_start_compress(&info, TRUE);
    // jpeg_write_scanlines advances next_scanline, which ends the loop. Rows are packed at three
    // bytes a pixel: with a width of 256, row 2 starts at byte 1536.
    while (info.next_scanline < info.image_height) {
        JSAMPROW row =
            const_cast<JSAMPROW>(image.Data.data() + static_cast<size_t>(info.next_scanline) * image.Width * 3);
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    return true;
}

bool WriteJpeg(const std::string& path, const Image8& image, int quality) {
    FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) {
        std::fprintf(stderr, "marrowgate-assetgen: cannot write %s\n", path.c_str());
        return false;
    }
    bool ok = EncodeJpegStream(file, image, quality);
    // The close stands first so that it also runs after a failed encode, and a failed final flush
    // counts as an error.
    ok = std::fclose(file) == 0 && ok;
    if (!ok) std::fprintf(stderr, "marrowgate-assetgen: JPEG encoding failed for %s\n", path.c_str());
    return ok;
}

// Decodes an open JPEG stream into RGB pixels; false on a broken stream.
static bool DecodeJpegStream(FILE* file, Image8& image) {
    jpeg_decompress_struct info;
    JpegError error;
    info.err = jpeg_std_error(&error.Manager);
    error.Manager.error_exit = OnJpegError;
    if (setjmp(error.Jump)) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    jpeg_create_decompress(&info);
    jpeg_stdio_src(&info, file);
    jpeg_read_header(&info, TRUE);
    // The output colour space is set between reading the header, which picks a default, and
    // starting the decoder, which fixes the output size used below.
    info.out_color_space = JCS_RGB;
    jpeg_start_decompress(&info);
    image.Width = info.output_width;
    image.Height = info.output_height;
    image.Channels = 3;
    image.Data.resize(static_cast<size_t>(image.Width) * image.Height * 3);
    while (info.output_scanline < info.output_height) {
        JSAMPROW row = image.Data.data() + static_cast<size_t>(info.output_scanline) * image.Width * 3;
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return true;
}

Image8 ReadJpeg(const std::string& path) {
    Image8 image;
    FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) return image;
    bool ok = DecodeJpegStream(file, image);
    std::fclose(file);
    // A stream that breaks midway may have left partly filled pixels in image, so a default Image8
    // is returned, as for a file that cannot be opened.
    return ok ? image : Image8();
}
