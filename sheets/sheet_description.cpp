/*
 * Builds the engine's sheet and its one animation set from a SheetValues row, and keeps hold of
 * the newest pair until destroy. load reads the frame records, makes the sheet from them, then has
 * addSetInfo build the set on that sheet. The factory's result and this object share the same
 * sheet reference.
 */
#include "sheets/sheet_description.h"

#include <utility>
#include <vector>

#include "sheets/frame_records.h"

namespace wordnauts {
namespace {

constexpr int kStartFrame = 1;

void addSetInfo(std::map<std::string, plat::SetInfo>& table, const plat::SheetRef& sheet,
                const SheetValues& v, std::vector<plat::FrameRecord> frames) {
    plat::SetRef set = plat::newSpriteSet(sheet, kStartFrame, v.frameCount);
    plat::Sequence sequence;
    sequence.name = v.set;
    sequence.startFrame = 1;
    sequence.frameCount = v.frameCount;
    sequence.durationMs = sequenceDurationMs(v.frameCount, v.frameRate);
    sequence.loopCount = v.loopCount;
    // The sequence goes in before the set reference is moved into info, after which the local one
    // is empty.
    set->addSequence(std::move(sequence));

    plat::SetInfo info;
    info.set = std::move(set);
    info.xReference = v.xReference;
    info.yReference = v.yReference;
    info.sourceW = v.sourceW;
    info.sourceH = v.sourceH;
    info.rectX = v.rectX;
    info.rectY = v.rectY;
    info.rectW = v.rectW;
    info.rectH = v.rectH;
    info.frames = std::move(frames);
    info.frameRate = v.frameRate;
    info.frameCount = v.frameCount;
    // Frames per millisecond. The 1000.0 keeps the fraction: a rate of 30 gives 0.03, where
    // whole-number division would give 0.
    info.fpss = v.frameRate / 1000.0;
    info.startFrame = kStartFrame;
    table[v.set] = std::move(info);
}

}  // namespace

// The double factor comes before the division, so nothing is truncated: 10 frames at rate 15 give
// 5000 / 15, about 333.3 ms. The rate must not be 0.
double sequenceDurationMs(int frameCount, int frameRate) {
    return frameCount * SheetDescription::kDurationFactorMs / frameRate;
}

plat::LoadResult SheetDescription::load() {
    std::vector<plat::FrameRecord> setFrames = readFrameRecords(values_);
    // The sheet's list is the sets' lists one after another; with one set, a copy of it.
    std::vector<plat::FrameRecord> sheetFrames(setFrames.begin(), setFrames.end());
    plat::SheetRef sheet =
        plat::newSpriteSheet(std::string(values_.description) + ".png", std::move(sheetFrames));

    std::map<std::string, plat::SetInfo> setInfo;
    addSetInfo(setInfo, sheet, values_, std::move(setFrames));

    plat::LoadResult result;
    result.sheet = sheet;
    // The result takes copies here, before the members take the originals by move below.
    result.setInfo = setInfo;
    result.shapes[values_.set] = {};

    sheet_ = std::move(sheet);
    setInfo_ = std::move(setInfo);
    return result;
}

void SheetDescription::destroy() {
    // Makes a call before any load, or a second call in a row, do nothing.
    if (!sheet_) return;
    plat::disposeSheet(sheet_);
    sheet_.reset();
    setInfo_.clear();
}

}  // namespace wordnauts
