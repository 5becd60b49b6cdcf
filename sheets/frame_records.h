// Frame records of a sheet picture, read from the "<description>.frames.tsv" file that the
// asset generator writes beside it.
#pragma once

#include <string>
#include <vector>

#include "platform/sprites.h"
#include "sheets/sheet_values.h"

namespace wordnauts {

std::string frameRecordsFileName(const std::string& description);

struct ParsedFrameRecords {
    std::vector<plat::FrameRecord> records;
    std::string problem;  // empty when the lines were well formed
};

// Reads the header line and one record line per frame; checks the form only.
ParsedFrameRecords parseFrameRecords(const std::vector<std::string>& lines);

// What makes the records unfit for this description, or empty when they fit.
std::string frameRecordsProblem(const std::vector<plat::FrameRecord>& records,
                                const SheetValues& values);

// Frame count empty 1 x 1 frames of the source size: the figure shows nothing but every
// frame name and the timing stay as the screens expect.
std::vector<plat::FrameRecord> emptyFrameRecords(const SheetValues& values);

// The description's records from the assets folder; a missing or damaged file is a
// console line and the empty frames.
std::vector<plat::FrameRecord> readFrameRecords(const SheetValues& values);

}  // namespace wordnauts
