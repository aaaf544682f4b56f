// The groups of pictures the generator writes, one function per topic. Each writes its
// files into imageDir ("Data/Image") and returns false when one cannot be written.
#pragma once
#include <string>

#include "tools/assetgen/picture_canvas.h"

bool WriteFontPicture(const std::string& imageDir);        // font.png
bool WriteTitlePictures(const std::string& imageDir);      // arrow, title, background1, title_help
bool WriteSettingsPictures(const std::string& imageDir);   // timer, enclosure, setting, background2, helps, alpha1
bool WritePanelPictures(const std::string& imageDir);      // window, face, turntimer, sisin
bool WriteOverlayPictures(const std::string& imageDir);    // judgment, rule
bool WriteMiniBoardPictures(const std::string& imageDir);  // 2dboard, 2dpiece
bool WriteSquareTextures(const std::string& imageDir);     // board1..6
bool WritePieceTextures(const std::string& imageDir);      // piece1..6

// The window icon, size by size (64 for the window, more for the desktop's icon theme).
Canvas MakeIconCanvas(int size);
