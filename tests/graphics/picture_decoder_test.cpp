// The picture decoders: what they read, and that broken files fail without touching the output.
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>

#include <zlib.h>

#include <filesystem>
#include <functional>

#include "tests/graphics/test_pictures.h"

namespace {

const Rgba kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kBlue{0, 0, 255, 255};
const Rgba kWhite{255, 255, 255, 255}, kGrey{90, 100, 110, 255};

// 3 by 2: a width whose 24-bit rows need padding, and distinct texels to catch flips.
Image SamplePicture() {
    // The fill covers the two texels not set below, (1, 1) and (2, 1). In 24 bits a row holds 9
    // bytes and is padded to 12.
    Image image = MakeImage(3, 2, kWhite);
    SetTexel(&image, 0, 0, kRed);
    SetTexel(&image, 1, 0, kGreen);
    SetTexel(&image, 2, 0, kBlue);
    SetTexel(&image, 0, 1, kGrey);
    return image;
}

// The size assertions leave only this function when they fail, so no texel is read from pictures
// of unlike size, while the calling test carries on.
void ExpectSamePixels(const Image& expected, const Image& actual) {
    ASSERT_EQ(expected.Width, actual.Width);
    ASSERT_EQ(expected.Height, actual.Height);
    for (int32_t y = 0; y < expected.Height; ++y)
        for (int32_t x = 0; x < expected.Width; ++x)
            EXPECT_TRUE(TexelAt(expected, x, y) == TexelAt(actual, x, y)) << x << "," << y;
}

// Overwrites four bytes in place, lowest byte first, so 40 at offset 14 becomes 28 00 00 00 in
// hex. The vector must already reach at + 4, because the index is not checked.
void PutU32At(std::vector<uint8_t>* bytes, size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i) (*bytes)[at + i] = uint8_t(v >> (8 * i));
}

// An 8-bit paletted, top-down BMP of 2 by 2 texels using palette entries 2, 0 / 1, 2.
std::vector<uint8_t> PalettedBmp() {
    // A 14-byte file header and a 40-byte info header. Starting from zeros leaves the fields not
    // set below at 0, among them the compression at offset 30, which means uncompressed.
    std::vector<uint8_t> bytes(14 + 40, 0);
    bytes[0] = 'B', bytes[1] = 'M';
    PutU32At(&bytes, 14, 40);
    PutU32At(&bytes, 18, 2);
    PutU32At(&bytes, 22, uint32_t(-2));  // top-down
    bytes[26] = 1, bytes[28] = 8;
    PutU32At(&bytes, 46, 3);  // three palette entries, blue-green-red-unused each
    // Entry 0 is red, 1 is green and 2 is blue once the blue-green-red order is undone.
    const uint8_t palette[] = {0, 0, 255, 0, 0, 255, 0, 0, 255, 0, 0, 0};
    bytes.insert(bytes.end(), palette, palette + sizeof palette);
    // The pixel offset can only be filled in once the palette is in place: 54 + 12 = 66.
    PutU32At(&bytes, 10, uint32_t(bytes.size()));
    // Two index bytes and two padding bytes for each row: blue, red on top and green, blue below.
    const uint8_t rows[] = {2, 0, 0, 0, 1, 2, 0, 0};
    bytes.insert(bytes.end(), rows, rows + sizeof rows);
    PutU32At(&bytes, 2, uint32_t(bytes.size()));
    return bytes;
}

}  // namespace

TEST(BmpDecoder, ReadsUncompressedAndPalettedPictures) {
    // Both depths give 12-byte rows here, but only the 24-bit one has padding. EncodeBmp stores 0
    // in the fourth byte of a 32-bit texel, so matching the sample's alpha of 255 shows that this
    // byte is not taken as alpha.
    for (int32_t bits : {24, 32}) {
        Image decoded;
        std::vector<uint8_t> file = EncodeBmp(SamplePicture(), bits);
        ASSERT_TRUE(DecodeBmp(file.data(), file.size(), &decoded)) << bits;
        ExpectSamePixels(SamplePicture(), decoded);
    }
    Image paletted;
    std::vector<uint8_t> file = PalettedBmp();
    ASSERT_TRUE(DecodeBmp(file.data(), file.size(), &paletted));
    // The blue fill stands for the two uses of entry 2, at (0, 0) and (1, 1).
    Image expected = MakeImage(2, 2, kBlue);
    SetTexel(&expected, 1, 0, kRed);
    SetTexel(&expected, 0, 1, kGreen);
    ExpectSamePixels(expected, paletted);
}

TEST(BmpDecoder, BrokenFilesFailAndLeaveTheOutputAlone) {
    using Damage = std::function<void(std::vector<uint8_t>*)>;
    // Each entry spoils one thing in a sound 78-byte file. The offsets are those of the BMP
    // headers: 10 pixel offset, 14 info header size, 18 width, 22 height, 26 planes, 28 bits per
    // texel, 30 compression. The most negative height has a case of its own because its negation
    // does not fit in 32 signed bits.
    const std::vector<std::pair<const char*, Damage>> cases = {
        {"truncated pixels", [](auto* b) { b->resize(b->size() - 3); }},
        {"only the file header", [](auto* b) { b->resize(14); }},
        {"empty", [](auto* b) { b->clear(); }},
        {"not a bmp", [](auto* b) { (*b)[0] = 'X'; }},
        {"width beyond the data", [](auto* b) { PutU32At(b, 18, 3000); }},
        {"huge height", [](auto* b) { PutU32At(b, 22, 0x7FFFFFFF); }},
        {"most negative height", [](auto* b) { PutU32At(b, 22, 0x80000000u); }},
        {"zero width", [](auto* b) { PutU32At(b, 18, 0); }},
        {"pixel offset past the end", [](auto* b) { PutU32At(b, 10, 0xFFFFFFF0u); }},
        {"info header past the end", [](auto* b) { PutU32At(b, 14, 100000); }},
        {"unknown depth", [](auto* b) { (*b)[28] = 7; }},
        {"run-length compressed", [](auto* b) { PutU32At(b, 30, 1); }},
        {"two planes", [](auto* b) { (*b)[26] = 2; }},
    };
    for (const auto& [name, damage] : cases) {
        std::vector<uint8_t> file = EncodeBmp(SamplePicture(), 24);
        damage(&file);
        // A picture of known size stands in the output, so that a decoder which resizes or clears
        // it before failing is noticed.
        Image out = MakeImage(1, 1, kGrey);
        EXPECT_FALSE(DecodeBmp(file.data(), file.size(), &out)) << name;
        EXPECT_EQ(out.Width, 1) << name;
        EXPECT_EQ(out.Pixels.size(), 4u) << name;
    }
    // A palette that runs past the end of the file.
    std::vector<uint8_t> palette = PalettedBmp();
    // Keeps 8 of the 12 palette bytes, so the third entry is cut off. The file now ends at 62,
    // which is also before its pixel offset of 66.
    palette.resize(14 + 40 + 8);
    Image out;
    EXPECT_FALSE(DecodeBmp(palette.data(), palette.size(), &out));
}

TEST(PictureDecoders, PngAndJpegDecodeAndRefuseDamage) {
    Image picture = SamplePicture();
    std::string pngPath = TempPath("sample.png");
    ASSERT_TRUE(WriteImagePng(pngPath.c_str(), picture));
    std::vector<uint8_t> png = ReadBytes(pngPath);
    Image decoded;
    ASSERT_TRUE(DecodeImage(png.data(), png.size(), &decoded));
    ExpectSamePixels(picture, decoded);

    // JPEG is lossy, so one flat colour is used and each colour channel may be off by 3. Alpha
    // must be exactly 255, since the file stores none.
    Image flat = MakeImage(16, 8, Rgba{200, 40, 60, 255});
    std::vector<uint8_t> jpeg = EncodeJpeg(flat);
    ASSERT_TRUE(DecodeImage(jpeg.data(), jpeg.size(), &decoded));
    ASSERT_EQ(decoded.Width, 16);
    ASSERT_EQ(decoded.Height, 8);
    Rgba c = TexelAt(decoded, 5, 5);
    EXPECT_NEAR(c.R, 200, 3);
    EXPECT_NEAR(c.G, 40, 3);
    EXPECT_NEAR(c.B, 60, 3);
    EXPECT_EQ(c.A, 255);

    // The list holds copies, so cutting them in half leaves png and jpeg whole.
    for (std::vector<uint8_t> broken : {png, jpeg}) {
        broken.resize(broken.size() / 2);
        Image out = MakeImage(1, 1, kGrey);
        EXPECT_FALSE(DecodeImage(broken.data(), broken.size(), &out));
        EXPECT_EQ(out.Width, 1);
    }
    // Bytes of 0x5A begin like none of the three formats: BMP starts with 0x42, PNG with 0x89 and
    // JPEG with 0xFF.
    std::vector<uint8_t> garbage(64, 0x5A);
    EXPECT_FALSE(DecodeImage(garbage.data(), garbage.size(), &decoded));
    EXPECT_FALSE(LoadImageFile(TempPath("missing.png").c_str(), &decoded));
}

// A FIFO with no writer would hold up an ordinary open for ever; a device or a folder under
// Data is no picture either.
TEST(PictureDecoders, PictureFilesThatAreNoRegularFilesAreRefusedWithoutWaiting) {
    std::string fifo = TempPath("fifo.png"), folder = TempPath("folder.png");
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    ASSERT_TRUE(std::filesystem::create_directory(folder));
    for (const std::string& path : {fifo, folder, std::string("/dev/zero"), std::string("/dev/null")}) {
        Image out = MakeImage(1, 1, kGrey);
        EXPECT_FALSE(LoadImageFile(path.c_str(), &out)) << path;
        EXPECT_EQ(out.Width, 1) << path;
    }
}

TEST(PictureDecoders, SixteenBitPngWithoutGammaKeepsItsColoursForTheKey) {
    // Without a gamma chunk the stored values are the colours: nothing may brighten them.
    Image picture = SamplePicture();
    // A channel value of 1 is a sensitive probe. EncodePng16 stores it as 0x0101, and any gamma
    // curve that lifted it would stop it matching the key (1, 0, 0) below.
    SetTexel(&picture, 1, 1, Rgba{1, 0, 0, 255});
    std::vector<uint8_t> png = EncodePng16(picture);
    // EncodePng16 reports a libpng error by returning no bytes.
    ASSERT_FALSE(png.empty());
    Image decoded;
    ASSERT_TRUE(DecodeImage(png.data(), png.size(), &decoded));
    ExpectSamePixels(picture, decoded);
    ApplyColorKey(&decoded, 1, 0, 0);
    EXPECT_TRUE(TexelAt(decoded, 1, 1) == (Rgba{0, 0, 0, 0}));
}

namespace {

// The value is the highest mark of the whole process and never falls, so the difference of two
// readings shows only growth beyond the earlier peak. Linux gives it in kilobytes.
long PeakResidentKilobytes() {
    rusage usage = {};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

}  // namespace

TEST(PictureDecoders, JpegClaimingAnOversizedPictureIsRefusedBeforeItsBuffersAreMade) {
    // A progressive file of a few hundred bytes whose frame header claims 8000 by 8000.
    std::vector<uint8_t> jpeg = EncodeJpeg(MakeImage(16, 16, kRed), true);
    // Looks for FF C2, the marker of a progressive frame. After it come two length bytes, one
    // precision byte, then height at +5 and width at +7. Stopping at frame + 9 keeps those bytes
    // inside the file.
    size_t frame = 0;
    while (frame + 9 < jpeg.size() && !(jpeg[frame] == 0xFF && jpeg[frame + 1] == 0xC2)) ++frame;
    // If the marker was not found, the loop ran to its bound and this stops the test before
    // anything is patched.
    ASSERT_LT(frame + 9, jpeg.size());
    // JPEG stores sizes high byte first: 8000 is 0x1F40, so the bytes are 0x1F and 0x40.
    const uint8_t side[2] = {8000 >> 8, 8000 & 255};
    jpeg[frame + 5] = side[0], jpeg[frame + 6] = side[1];
    jpeg[frame + 7] = side[0], jpeg[frame + 8] = side[1];
    // Read after encoding, so that the encoder's own memory is not counted against the decoder.
    long before = PeakResidentKilobytes();
    Image out = MakeImage(1, 1, kGrey);
    EXPECT_FALSE(DecodeImage(jpeg.data(), jpeg.size(), &out));
    EXPECT_EQ(out.Width, 1);
    // Decoding that far would take hundreds of megabytes for the coefficients alone.
    EXPECT_LT(PeakResidentKilobytes() - before, 64L * 1024);
}

// A progressive file costs a pass over the whole picture for every scan, so a small file of
// thousands of scans kept the game busy for seconds; a file of more than 64 is refused, and
// so is one whose scans pass over more than 2^28 pixels in all.
TEST(PictureDecoders, JpegOfMoreScansThanAnyEncoderWritesIsRefused) {
    Image picture = MakeImage(64, 48, Rgba{30, 90, 200, 255});
    for (int32_t scans : {10, 64}) {
        std::vector<uint8_t> jpeg = JpegWithScans(picture, scans);
        Image decoded;
        EXPECT_TRUE(DecodeJpeg(jpeg.data(), jpeg.size(), &decoded)) << scans << " scans";
        EXPECT_NEAR(TexelAt(decoded, 10, 10).B, 200, 3) << scans << " scans";
    }
    for (int32_t scans : {65, 1000}) {
        std::vector<uint8_t> jpeg = JpegWithScans(picture, scans);
        Image out = MakeImage(1, 1, kGrey);
        EXPECT_FALSE(DecodeImage(jpeg.data(), jpeg.size(), &out)) << scans << " scans";
        EXPECT_EQ(out.Width, 1);
    }
    Image large = MakeImage(4096, 4096, Rgba{30, 90, 200, 255});
    Image decoded;
    std::vector<uint8_t> sixteen = JpegWithScans(large, 16), seventeen = JpegWithScans(large, 17);
    EXPECT_TRUE(DecodeJpeg(sixteen.data(), sixteen.size(), &decoded));
    EXPECT_FALSE(DecodeJpeg(seventeen.data(), seventeen.size(), &decoded));
}

namespace {

// Builds length, type, data and checksum, with both numbers high byte first. The length is written
// as given and may differ from the data's size, which lets a test make a false claim. The checksum
// covers the type and the data but not the length, as PNG asks.
std::vector<uint8_t> PngChunk(const char type[4], const std::vector<uint8_t>& data,
                              uint32_t declaredLength) {
    std::vector<uint8_t> chunk;
    for (int shift = 24; shift >= 0; shift -= 8) chunk.push_back(uint8_t(declaredLength >> shift));
    chunk.insert(chunk.end(), type, type + 4);
    chunk.insert(chunk.end(), data.begin(), data.end());
    uint32_t crc = uint32_t(crc32(crc32(0, reinterpret_cast<const Bytef*>(type), 4), data.data(),
                                  uInt(data.size())));
    for (int shift = 24; shift >= 0; shift -= 8) chunk.push_back(uint8_t(crc >> shift));
    return chunk;
}

// The picture's chunks with one more chunk put in just after IHDR.
std::vector<uint8_t> WithChunkAfterHeader(const std::vector<uint8_t>& png,
                                          const std::vector<uint8_t>& chunk) {
    // The signature takes 8 bytes, IHDR's length, type and checksum 12, and its data 13, so the
    // next chunk starts at 33. PNG requires IHDR to come first, hence the insertion after it.
    const size_t afterHeader = 8 + 12 + 13;
    std::vector<uint8_t> bytes(png.size() + chunk.size());
    auto at = std::copy(png.begin(), png.begin() + afterHeader, bytes.begin());
    at = std::copy(chunk.begin(), chunk.end(), at);
    std::copy(png.begin() + afterHeader, png.end(), at);
    return bytes;
}

}  // namespace

TEST(PictureDecoders, PngTextChunkClaimingGigabytesIsRefusedInLittleMemory) {
    Image picture = SamplePicture();
    std::string path = TempPath("text.png");
    ASSERT_TRUE(WriteImagePng(path.c_str(), picture));
    std::vector<uint8_t> png = ReadBytes(path);
    for (const char* type : {"tEXt", "zTXt", "iTXt"}) {
        // Signature, IHDR, then a text chunk's header claiming 2 GiB and nothing after it.
        std::vector<uint8_t> header = PngChunk(type, {}, 0x7FFFFFFF);
        std::vector<uint8_t> bytes(png.begin(), png.begin() + 8 + 12 + 13);
        // Only the length and type are taken, 8 bytes, which gives 33 + 8 = 41. The checksum
        // PngChunk made is dropped.
        bytes.insert(bytes.end(), header.begin(), header.begin() + 8);
        ASSERT_EQ(bytes.size(), 41u);
        // Taken anew for each chunk type, and the limit below covers both of that type's decodes.
        long before = PeakResidentKilobytes();
        Image out = MakeImage(1, 1, kGrey);
        EXPECT_FALSE(DecodeImage(bytes.data(), bytes.size(), &out)) << type;
        EXPECT_EQ(out.Width, 1) << type;
        EXPECT_LT(PeakResidentKilobytes() - before, 64L * 1024) << type;

        // The same claim with the rest of the picture after it.
        std::vector<uint8_t> claimed = WithChunkAfterHeader(png, PngChunk(type, {'k', 0}, 0x7FFFFFFF));
        EXPECT_FALSE(DecodeImage(claimed.data(), claimed.size(), &out)) << type;
        EXPECT_LT(PeakResidentKilobytes() - before, 64L * 1024) << type;
    }
    // A text chunk that lies within the file is read past as before.
    std::vector<uint8_t> comment = {'C', 'o', 'm', 'm', 'e', 'n', 't', 0, 'h', 'i'};
    // The declared length is true here: seven letters, a zero separator and two letters of text
    // make 10.
    std::vector<uint8_t> commented = WithChunkAfterHeader(png, PngChunk("tEXt", comment, 10));
    Image decoded;
    ASSERT_TRUE(DecodeImage(commented.data(), commented.size(), &decoded));
    ExpectSamePixels(picture, decoded);
}
