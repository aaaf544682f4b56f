// Well-formed mesh files in the text form, for the mesh tests and the fuzzer's seeds.
#pragma once

// A triangle and a quad with a material each, normals and texture coordinates.
inline const char kTwoMaterials[] = R"(xof 0303txt 0032
Mesh TriangleAndQuad {
 7;
 0.0;0.0;0.0;, 1.0;0.0;0.0;, 0.0;1.0;0.0;,
 2.0;0.0;0.0;, 2.0;1.0;0.0;, 3.0;1.0;0.0;, 3.0;0.0;0.0;;
 2;
 3;0,1,2;,
 4;3,4,5,6;;
 MeshNormals { 1; 0.0;0.0;-1.0;; 2; 3;0,0,0;, 4;0,0,0,0;; }
 MeshMaterialList {
  2; 2; 1, 0;;
  Material { 1.0;0.0;0.0;1.0;; 10.0; 0.0;0.0;0.0;; 0.0;0.0;0.0;; TextureFilename { "red.png"; } }
  Material { 0.0;1.0;0.0;1.0;; 5.0; 0.0;0.0;0.0;; 0.2;0.3;0.4;; }
 }
 MeshTextureCoords { 7; 0.0;1.0;, 1.0;1.0;, 0.0;0.0;, 0.0;1.0;, 0.0;0.0;, 1.0;0.0;, 1.0;1.0;; }
}
)";

// Templates, comments, a global material named by reference, frames with a transform,
// vertex colours, skin weights, an animation and an object Assimp passes over.
inline const char kFramesAndReferences[] = R"(xof 0302txt 0064
template Vector {
 <3D82AB5E-62DA-11cf-AB39-0020AF71E433>
 FLOAT x; FLOAT y; FLOAT z;
}
Header { 1; 0; 1; }
# a comment
Material Shared { 0.5;0.5;0.5;1.0;; 0.0; 0.0;0.0;0.0;; 0.0;0.0;0.0;; }
Frame Root {
 FrameTransformMatrix { 1.0,0.0,0.0,0.0, 0.0,1.0,0.0,0.0, 0.0,0.0,1.0,0.0, 0.0,2.5,0.0,1.0;; }
 Frame Child {
  Mesh Triangle {  // one triangle
   3;
   0.0;0.0;0.0;, 1.0;0.0;0.0;, 0.0;1.0;0.0;;
   1;
   3;0,1,2;;
   MeshMaterialList { 1; 1; 0;; { Shared } }
   MeshVertexColors { 3; 0;1.0;0.0;0.0;1.0;;, 1;0.0;1.0;0.0;1.0;;, 2;0.0;0.0;1.0;1.0;;; }
   VertexDuplicationIndices { 3; 3; 0, 1, 2; }
   XSkinMeshHeader { 1; 1; 1; }
   SkinWeights {
    "Child";
    2;
    0, 1;
    1.0, 0.5;
    1.0,0.0,0.0,0.0, 0.0,1.0,0.0,0.0, 0.0,0.0,1.0,0.0, 0.0,0.0,0.0,1.0;;
   }
  }
 }
}
AnimTicksPerSecond { 30; }
AnimationSet Turn {
 Animation { { Child } AnimationKey { 2; 2; 0;3;0.0,0.0,0.0;;, 30;3;1.0e0,0.0,0.0;;; } }
}
)";
