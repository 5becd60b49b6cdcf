// One sheet description: a sheet picture and its one animation set, loadable by a factory.
#pragma once

#include <map>
#include <string>

#include "platform/sprites.h"
#include "sheets/sheet_values.h"

namespace wordnauts {

class SheetDescription final : public plat::SheetDescription {
public:
    // Each frame shows for this many ms divided by the frame rate.
    static constexpr double kDurationFactorMs = 500;

    explicit SheetDescription(const SheetValues& values) : values_(values) {}

    // Builds a new sheet and set each time; the newest is the one held.
    plat::LoadResult load() override;
    // Disposes of the held sheet only: an older one belongs to the factory that loaded it.
    void destroy() override;

    const SheetValues& values() const { return values_; }
    const plat::SheetRef& heldSheet() const { return sheet_; }
    const std::map<std::string, plat::SetInfo>& heldSetInfo() const { return setInfo_; }

private:
    const SheetValues& values_;
    plat::SheetRef sheet_;
    std::map<std::string, plat::SetInfo> setInfo_;
};

// The length of a sequence, not rounded.
double sequenceDurationMs(int frameCount, int frameRate);

}  // namespace wordnauts
