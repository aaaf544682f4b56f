// Mesh files read without a window: malformed, truncated and oversized text files are
// refused before Assimp sees them, in little memory and without leaks, while well-formed
// files read exactly as Assimp reads them.
#include <assimp/cimport.h>
#include <assimp/postprocess.h>
#include <assimp/scene.h>
#include <gtest/gtest.h>
#include <malloc.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/formats/data_file.h"
#include "platform/formats/mesh_file.h"
#include "tests/meshes/mesh_fixtures.h"
#include "tests/support/temp_folder.h"

namespace {

const std::string DATA = MARROWGATE_DATA_DIR;

struct DirectRead {
    bool Loaded = false;
    size_t Vertices = 0;
    unsigned Materials = 0;
};

// What Assimp itself makes of the same bytes, with the loader's import flags.
DirectRead ReadDirectly(const std::string& text) {
    DirectRead read;
    // The "x" hint stands in for the file extension that memory lacks. Assimp returns null when it
    // can't read the text; a scene it does return belongs to Assimp and must go back through
    // aiReleaseImport once the counts are taken.
    const aiScene* scene = aiImportFileFromMemory(text.data(), unsigned(text.size()),
                                                  aiProcess_ConvertToLeftHanded | aiProcess_Triangulate, "x");
    if (!scene) return read;
    read.Loaded = true;
    for (unsigned m = 0; m < scene->mNumMeshes; ++m) read.Vertices += scene->mMeshes[m]->mNumVertices;
    read.Materials = scene->mNumMaterials;
    aiReleaseImport(scene);
    return read;
}

bool ReadText(const std::string& text, MeshFileContents* out) {
    // The length is passed along, so a zero byte inside the text reaches the reader instead of
    // ending the text early.
    return ReadMeshBytes(reinterpret_cast<const uint8_t*>(text.data()), text.size(), out);
}

std::string FileText(const std::string& path) {
    std::vector<uint8_t> bytes;
    // A file that can't be read becomes an empty text, which the reader refuses.
    if (!ReadWholeFile(path.c_str(), MESH_FILE_MAX_BYTES, &bytes)) return "";
    return std::string(bytes.begin(), bytes.end());
}

std::vector<std::string> GeneratedMeshPaths() {
    std::vector<std::string> paths;
    // The two folder names differ only in case, so both must exist on a file system that tells
    // them apart. directory_iterator throws if one is missing.
    for (const char* folder : {"/Xfile", "/XFile"})
        for (const auto& entry : std::filesystem::directory_iterator(DATA + folder))
            paths.push_back(entry.path().string());
    return paths;
}

size_t HeapInUse() { return mallinfo2().uordblks; }

// Linux reports this peak in kilobytes for the whole process, and it never falls. The difference
// of two calls therefore shows growth beyond the earlier peak, not current use.
long PeakResidentKilobytes() {
    rusage usage = {};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// A refused file leaves the output as it was.
void ExpectRefused(const std::string& text, const std::string& name) {
    // The one vertex put in beforehand shows whether the reader cleared or filled the output
    // before refusing.
    MeshFileContents out;
    out.Vertices.resize(1);
    EXPECT_FALSE(ReadText(text, &out)) << name;
    EXPECT_EQ(out.Vertices.size(), 1u) << name;
}

// Cases below edit this text by position, so its start must keep its length. The header takes
// characters 0 to 15 and its line end 16, so substr(17) is the bare mesh. The first coordinate
// "0.0" is at 29 to 31, with its point at 30.
std::string Triangle(const std::string& faces, const std::string& after) {
    return "xof 0303txt 0032\nMesh {\n 3;\n 0.0;0.0;0.0;, 1.0;0.0;0.0;, 0.0;1.0;0.0;;\n" + faces +
           after + "}\n";
}

// The braces balance at each depth, so a refusal comes from the nesting alone: 10 frames are read,
// 100 are refused.
std::string NestedFrames(int depth) {
    std::string text = "xof 0303txt 0032\n";
    for (int i = 0; i < depth; ++i) text += "Frame {\n";
    text += "Mesh { 3; 0.0;0.0;0.0;, 1.0;0.0;0.0;, 0.0;1.0;0.0;; 1; 3;0,1,2;; }\n";
    for (int i = 0; i < depth; ++i) text += "}\n";
    return text;
}

// A flat n-gon round the origin.
std::string Polygon(int corners) {
    std::string text = "xof 0303txt 0032\nMesh {\n" + std::to_string(corners) + ";\n";
    for (int i = 0; i < corners; ++i) {
        double angle = 6.283185307 * i / corners;
        text += std::to_string(std::cos(angle)) + ";" + std::to_string(std::sin(angle)) + ";0.0;";
        text += i + 1 < corners ? ",\n" : ";\n";
    }
    // One face uses all the corners in order, which leaves the whole triangulation to Assimp. The
    // last index also closes the mesh.
    text += "1;\n" + std::to_string(corners) + ";";
    for (int i = 0; i < corners; ++i) text += std::to_string(i) + (i + 1 < corners ? "," : ";;\n}\n");
    return text;
}

}  // namespace

// Counts are compared with Assimp's own reading of the same text. The fixed values after that
// check what equal counts can't show: which subset holds which faces, the texture name and the
// frame's transform.
TEST(MeshFile, WellFormedFilesReadAsAssimpReadsThem) {
    for (const char* text : {kTwoMaterials, kFramesAndReferences}) {
        MeshFileContents contents;
        ASSERT_TRUE(ReadText(text, &contents)) << text;
        DirectRead direct = ReadDirectly(text);
        ASSERT_TRUE(direct.Loaded);
        EXPECT_EQ(contents.Vertices.size(), direct.Vertices);
        EXPECT_EQ(contents.Subsets.size(), direct.Materials);
        EXPECT_EQ(contents.Materials.size(), direct.Materials);
    }
    MeshFileContents two;
    ASSERT_TRUE(ReadText(kTwoMaterials, &two));
    ASSERT_EQ(two.Subsets.size(), 2u);
    EXPECT_EQ(two.Subsets[0].size(), 6u);  // the quad, as two triangles
    EXPECT_EQ(two.Subsets[1].size(), 3u);
    EXPECT_STREQ(two.Materials[0].TextureFilename, "red.png");
    MeshFileContents framed;
    ASSERT_TRUE(ReadText(kFramesAndReferences, &framed));
    ASSERT_EQ(framed.Vertices.size(), 3u);
    EXPECT_FLOAT_EQ(framed.Vertices[1].Y, 2.5f);  // moved by the frame's transform
}

TEST(MeshFile, GeneratedMeshesReadAsAssimpReadsThem) {
    std::vector<std::string> paths = GeneratedMeshPaths();
    // A fixed count keeps the loop from passing over missing files unnoticed; a mesh added to
    // either folder has to be counted here too.
    ASSERT_EQ(paths.size(), 7u);
    for (const std::string& path : paths) {
        std::string text = FileText(path);
        MeshFileContents contents;
        ASSERT_TRUE(ReadText(text, &contents)) << path;
        DirectRead direct = ReadDirectly(text);
        EXPECT_EQ(contents.Vertices.size(), direct.Vertices) << path;
        EXPECT_EQ(contents.Subsets.size(), direct.Materials) << path;
    }
}

// What is no regular file under Data is refused, a FIFO without waiting for a writer.
TEST(MeshFile, MeshFilesThatAreNoRegularFilesAreRefusedWithoutWaiting) {
    std::string folder = MakeTempFolder("marrowgate-mesh");
    ASSERT_FALSE(folder.empty());
    std::string fifo = folder + "/fifo.x", directory = folder + "/folder.x";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    ASSERT_TRUE(std::filesystem::create_directory(directory));
    MeshFileContents contents;
    EXPECT_TRUE(ReadMeshFile(GeneratedMeshPaths().front().c_str(), &contents));
    for (const std::string& path : {fifo, directory, std::string("/dev/zero")})
        EXPECT_FALSE(ReadMeshFile(path.c_str(), &contents)) << path;
    std::filesystem::remove_all(folder);
}

TEST(MeshFile, MalformedFilesAreRefused) {
    const std::string face = " 1;\n 3;0,1,2;;\n";
    const std::string material = "Material { 1.0;1.0;1.0;1.0;; 0.0; 0.0;0.0;0.0;; 0.0;0.0;0.0;; }";
    struct BadFile {
        const char* Name;
        std::string Text;
    };
    // Each text has one fault in an otherwise readable file. A material list gives its number of
    // materials, its number of face entries, then a material index for each face, so "1; 1; 1;;"
    // points at material 1 where only 0 exists. The count 4294967299 is 2 to the power 32 plus 3
    // and would wrap to 3 in 32 bits.
    const BadFile cases[] = {
        {"a material list without the material it declares",  // once a crash inside Assimp
         Triangle(face, " MeshMaterialList {\n  1;\n  1;\n  0;;\n }\n")},
        {"a face naming a material beyond the list",
         Triangle(face, " MeshMaterialList { 1; 1; 1;; " + material + " }\n")},
        {"a list holding fewer materials than it declares",
         Triangle(face, " MeshMaterialList { 2; 1; 0;; " + material + " }\n")},
        {"a single material index for a mesh without faces",
         Triangle(" 0;;\n", " MeshMaterialList { 1; 1; 0;; " + material + " }\n")},
        {"two material lists", Triangle(face, " MeshMaterialList { 1; 1; 0;; " + material +
                                                  " }\n MeshMaterialList { 1; 1; 0;; " + material + " }\n")},
        {"a corner equal to the vertex count", Triangle(" 1;\n 3;0,1,3;;\n", "")},
        {"a negative corner", Triangle(" 1;\n 3;0,-1,2;;\n", "")},
        {"a face without corners", Triangle(" 1;\n 0;;\n", "")},
        {"a normal index beyond the normals",
         Triangle(face, " MeshNormals { 1; 0.0;0.0;1.0;; 1; 3;0,0,1;; }\n")},
        {"texture coordinates for fewer vertices", Triangle(face, " MeshTextureCoords { 2; 0.0;0.0;, 1.0;0.0;; }\n")},
        {"a skin weight on a vertex the mesh lacks",
         Triangle(face, " SkinWeights { \"b\"; 1; 3; 1.0; 1.0,0.0,0.0,0.0, 0.0,1.0,0.0,0.0, "
                        "0.0,0.0,1.0,0.0, 0.0,0.0,0.0,1.0;; }\n")},
        {"a vertex count no file of this size could hold", "xof 0303txt 0032\nMesh { 500000000; 0.0;0.0;0.0;; }\n"},
        {"a count beyond 32 bits", "xof 0303txt 0032\nMesh { 4294967299; 0.0;0.0;0.0;; }\n"},
        {"not a number as a coordinate", Triangle(face, "").replace(29, 3, "nan")},
        {"a comma as the decimal point", Triangle(face, "").replace(29, 3, "0,5")},
        {"frames nested deeper than anyone recurses", NestedFrames(100)},
        {"a polygon whose triangulation takes seconds", Polygon(16000)},
        {"a name longer than Assimp's strings", "xof 0303txt 0032\nFrame " + std::string(2000, 'n') +
                                                    " { }\n" + Triangle(face, "").substr(17)},
        {"a zero byte", Triangle(face, "").replace(30, 1, std::string(1, '\0'))},
        {"the binary form", "xof 0303bin 0032" + Triangle(face, "").substr(16)},
        {"the compressed text form", "xof 0303tzip0032" + Triangle(face, "").substr(16)},
        {"meshes outside a lone frame", "xof 0303txt 0032\nFrame { " + Triangle(face, "").substr(17) + "}\n" +
                                            Triangle(face, "").substr(17)},
        {"no mesh at all", "xof 0303txt 0032\nHeader { 1; 0; 1; }\n"},
        {"nothing after the header", "xof 0303txt 0032"},
        {"an empty file", ""},
    };
    // The same files without their fault are read.
    MeshFileContents plain;
    // Without these reads, a reader that refused everything would pass the cases too.
    ASSERT_TRUE(ReadText(Triangle(face, " MeshMaterialList { 1; 1; 0;; " + material + " }\n"), &plain));
    ASSERT_TRUE(ReadText(NestedFrames(10), &plain));
    ASSERT_TRUE(ReadText(Polygon(100), &plain));
    // A polygon of n corners becomes n - 2 triangles, so 100 corners give 98 triangles of 3
    // indices each.
    EXPECT_EQ(plain.Subsets[0].size(), 98u * 3);
    // The counterpart of the lone frame case: with a second frame at the top level, even an empty
    // one, a mesh outside the frames is accepted.
    std::string twoFrames = "xof 0303txt 0032\nFrame A { " + Triangle(face, "").substr(17) + "}\nFrame B { }\n" +
                            Triangle(face, "").substr(17);
    ASSERT_TRUE(ReadText(twoFrames, &plain));
    // Three vertices from each of the two meshes. The polygon read into the same output before is
    // replaced, not added to.
    EXPECT_EQ(plain.Vertices.size(), 6u);
    for (const BadFile& bad : cases) ExpectRefused(bad.Text, bad.Name);
}

// Room for 500000000 vertices at three 4-byte floats each would be 6 GB, while the peak may grow
// by less than 64 MB. The refusal has to come before memory is filled to match the declared count.
TEST(MeshFile, AHugeDeclaredCountIsRefusedInLittleMemory) {
    long before = PeakResidentKilobytes();
    ExpectRefused("xof 0303txt 0032\nMesh { 500000000; 0.0;0.0;0.0;; }\n", "vertices");
    ExpectRefused(Triangle(" 400000000;\n 3;0,1,2;;\n", ""), "faces");
    EXPECT_LT(PeakResidentKilobytes() - before, 64L * 1024);
}

// Assimp's parser leaks what it has built when it throws on a file that ends early.
TEST(MeshFile, TruncatedFilesAreRefusedWithoutLeaking) {
    std::string text = kTwoMaterials;
    size_t lastBrace = text.rfind('}');
    std::vector<std::string> truncated;
    // Each cut falls before the last closing brace, so the mesh is left open. A cut after it might
    // remove nothing but trailing white space and leave a complete file.
    for (size_t length = 0; length < lastBrace; ++length) truncated.push_back(text.substr(0, length));
    for (const std::string& path : GeneratedMeshPaths()) {
        std::string whole = FileText(path);
        for (size_t part = 1; part < 8; ++part) truncated.push_back(whole.substr(0, whole.size() * part / 8));
    }
    // Measured once all the parts are built, so their own memory is in both figures and doesn't
    // count as growth.
    size_t before = HeapInUse();
    for (const std::string& part : truncated) ExpectRefused(part, "the first " + std::to_string(part.size()) + " bytes");
    // The 4096 bytes are for all the parts together, so a small loss repeated on each refusal soon
    // adds up to a failure.
    EXPECT_LT(HeapInUse(), before + 4096);
}
