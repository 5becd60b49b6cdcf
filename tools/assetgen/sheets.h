// Sprite sheets: every frame drawn at its untrimmed size, trimmed to its drawn pixels,
// identical pictures stored once, packed into one picture, with the frame records beside it.
#pragma once

#include "figures.h"
#include "manifest.h"

#include <string>
#include <vector>

namespace assetgen {

struct FrameContext {
    Box rest;         // where the figure stands in its first frame
    double sourceW;   // the untrimmed frame
    double sourceH;
    int frame;        // 1-based
    int frames;
    double t() const { return frames > 1 ? static_cast<double>(frame - 1) / (frames - 1) : 0; }
};

using DrawFrame = void (*)(Pen&, const SheetEntry&, const FrameContext&);
const std::map<std::string, DrawFrame>& sheetFigures();

struct FrameRecord {
    int offsetX = 0, offsetY = 0;
    int regionX = 0, regionY = 0, regionW = 1, regionH = 1;
    bool trimmed = true;
};

// Writes "<description>.png" and "<description>.frames.tsv" into outDir.
bool generateSheet(const SheetEntry& entry, const SheetDescription& description, const std::string& outDir);

}  // namespace assetgen
