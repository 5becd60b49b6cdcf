// Sprite sheets, sets and sequences, sprite groups and the sprite factory.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/display.h"

namespace plat {

struct FrameRecord {
    std::string name;
    int offsetX = 0, offsetY = 0;             // stored picture's top-left inside the untrimmed frame, sheet pixels
    int regionX = 0, regionY = 0, regionW = 0, regionH = 0;  // in the sheet picture
    int sourceW = 0, sourceH = 0;             // untrimmed size, layout units
    bool trimmed = false;
    double density = 1;                       // sheet pixels per layout unit
};

class SpriteSheet;
using SheetRef = std::shared_ptr<SpriteSheet>;
// Texture is shared and counted: figures still on screen after dispose keep drawing.
SheetRef newSpriteSheet(const std::string& picture, std::vector<FrameRecord> frames);
void disposeSheet(const SheetRef& sheet);  // safe twice
const std::vector<FrameRecord>& sheetFrames(const SheetRef& sheet);
bool sheetDisposed(const SheetRef& sheet);

struct Sequence {
    std::string name;
    int startFrame = 1;    // within the set, from 1
    int frameCount = 1;
    double durationMs = 0; // not rounded
    int loopCount = 0;     // 0 without end, 1 once
};

struct SpriteSet {
    SheetRef sheet;
    int startFrame = 1;  // within the sheet, from 1
    int frameCount = 0;
    std::vector<Sequence> sequences;
    void addSequence(Sequence s) { sequences.push_back(std::move(s)); }
};
using SetRef = std::shared_ptr<SpriteSet>;
SetRef newSpriteSet(const SheetRef& sheet, int startFrame, int frameCount);

struct SetInfo {
    SetRef set;
    double xReference = 0, yReference = 0;  // from the centre of the untrimmed frame
    int sourceW = 0, sourceH = 0;
    double rectX = 0, rectY = 0, rectW = 0, rectH = 0;
    std::vector<FrameRecord> frames;
    double frameRate = 0;
    int frameCount = 0;
    double fpss = 0;
    int startFrame = 1;
};

struct LoadResult {
    SheetRef sheet;
    std::map<std::string, SetInfo> setInfo;
    std::map<std::string, std::vector<int>> shapes;
};

// A loadable sheet description (the app's data).
class SheetDescription {
public:
    virtual ~SheetDescription() = default;
    virtual LoadResult load() = 0;
    virtual void destroy() = 0;
};
// The app registers how descriptions are found by name; null when unknown.
void registerSheetCatalogue(std::function<SheetDescription*(const std::string&)> lookup);

// An animated figure: one or more sets, one sequence prepared at a time. Its reference point
// is the centre of the untrimmed frame moved by the set's reference offsets; x, y place it.
class SpriteGroup : public DisplayObject {
public:
    void prepare(const std::string& sequence);  // shows its first frame, stopped
    void play();                                // from the first frame when played again
    void pause();
    bool isPlaying() const { return playing_; }
    const std::string& sequence() const { return seqName_; }
    int currentFrame() const { return frame_; }  // within the sequence, from 1
    double width() const override;
    double height() const override;
    const char* kind() const override { return "sprite"; }
    std::string label() const override { return seqName_; }

    struct Entry {
        std::string setName;
        SetInfo info;
    };
    explicit SpriteGroup(std::vector<Entry> sets);
    void advance(double elapsedMs);  // called by the engine each frame
    const FrameRecord* currentRecord() const;
    const SetInfo* currentSet() const;
    const std::vector<Entry>& sets() const { return sets_; }

private:
    std::vector<Entry> sets_;
    int setIndex_ = -1;
    Sequence seq_;  // a copy: the set may gain sequences later
    std::string seqName_;
    int frame_ = 1;
    double elapsed_ = 0;
    int loopsDone_ = 0;
    bool playing_ = false;
};
using SpritePtr = std::shared_ptr<SpriteGroup>;

class SpriteFactory {
public:
    explicit SpriteFactory(const std::vector<std::string>& descriptions);  // loads each in order
    ~SpriteFactory();
    std::vector<std::string> setNames() const;  // in loading order
    SpritePtr newSpriteGroup(const GroupPtr& parent, const std::string& setName);
    SpritePtr newSpriteGroupAll(const GroupPtr& parent);  // all sets; prepare one by name
    void dispose();  // destroys every description it loaded; a second call does nothing
    bool disposed() const { return disposed_; }

private:
    struct Loaded {
        std::string description;
        LoadResult result;
    };
    std::vector<Loaded> loaded_;
    bool disposed_ = false;
};
using FactoryRef = std::shared_ptr<SpriteFactory>;
FactoryRef newSpriteFactory(const std::vector<std::string>& descriptions);

}  // namespace plat
