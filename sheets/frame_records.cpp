/*
 * Turns a sheet's tab-separated frame file into frame records that agree with the sheet's fixed
 * values, or into placeholder frames when they do not. readFrameRecords leads: it reads the lines,
 * parseFrameRecords checks their form, and frameRecordsProblem compares the records with the
 * SheetValues only if the form was good. Both checks report trouble as text, stop at the first
 * problem and use an empty string for success. A file is taken whole or not at all, so one bad
 * line replaces the entire sheet's records with empty frames.
 */
#include "sheets/frame_records.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <optional>
#include <string_view>

#include "platform/app.h"
#include "platform/files.h"

namespace wordnauts {
namespace {

// Offsets and regions are sheet pixels, source sizes layout units. A sheet drawn at another
// density than one pixel per unit adds a density column; records without it read as 1.
constexpr std::string_view kHeader =
    "name\toffsetX\toffsetY\tregionX\tregionY\tregionW\tregionH\tsourceW\tsourceH\ttrimmed";
// Starts with a tab because it is appended straight to kHeader to form the eleven-column header.
constexpr std::string_view kDensityHeader = "\tdensity";
constexpr size_t kFieldCount = 10;
constexpr size_t kMostFields = kFieldCount + 1;
// A sheet denser than its layout or far thinner than it is no sheet of this app.
constexpr double kLeastDensity = 0.1, kMostDensity = 4;

// Lets a file with CRLF line ends parse like one with LF. Otherwise the header would not match and
// the last column would read as "1\r", which is no number.
std::string_view withoutCarriageReturn(std::string_view line) {
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    return line;
}

// Splits at tabs into views of the caller's line, so that line must outlive the result. Null
// unless there are exactly expected fields, which may be at most kMostFields, the array's size.
// Empty fields count: "a\t\tb" has three.
std::optional<std::array<std::string_view, kMostFields>> splitFields(std::string_view line, size_t expected) {
    std::array<std::string_view, kMostFields> fields;
    size_t count = 0;
    while (true) {
        size_t tab = line.find('\t');
        // Tested before the write, so a line with too many tabs ends here instead of running past
        // the array.
        if (count == expected) return std::nullopt;
        fields[count++] = line.substr(0, tab);
        if (tab == std::string_view::npos) break;
        line.remove_prefix(tab + 1);
    }
    if (count != expected) return std::nullopt;
    return fields;
}

// The text must be a number from end to end: "1.5" is read, while "1.5x", " 1.5" and "+1.5" give
// null. The result does not depend on the locale.
std::optional<double> decimalNumber(std::string_view text) {
    double value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return value;
}

// The frame's untrimmed size in sheet pixels.
int pixelsOf(int units, double density) { return std::max(1, int(std::lround(units * density))); }

// Whole-text rule as in decimalNumber: "-3" is read, but "3.0", "+3" and a value too large for int
// give null.
std::optional<int> wholeNumber(std::string_view text) {
    int value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return value;
}

std::string recordName(const SheetValues& values, int position) {
    return std::string(values.set) + "-" + std::to_string(position);
}

// True when the picture fills its whole frame. A 100 x 50 source at density 2 needs a region of
// 200 x 100 at offset 0, 0.
bool isUntrimmed(const plat::FrameRecord& r) {
    return r.offsetX == 0 && r.offsetY == 0 && r.regionW == pixelsOf(r.sourceW, r.density) &&
           r.regionH == pixelsOf(r.sourceH, r.density);
}

}  // namespace

std::string frameRecordsFileName(const std::string& description) {
    return description + ".frames.tsv";
}

ParsedFrameRecords parseFrameRecords(const std::vector<std::string>& lines) {
    ParsedFrameRecords parsed;
    // Will stand just past the last line with content. Blank lines at the end are dropped, but one
    // between records stays and fails the field count.
    size_t end = lines.size();
    while (end > 0 && withoutCarriageReturn(lines[end - 1]).empty()) --end;
    if (end == 0) {
        parsed.problem = "empty file";
        return parsed;
    }
    const std::string_view header = withoutCarriageReturn(lines[0]);
    const bool withDensity = header == std::string(kHeader) + std::string(kDensityHeader);
    if (header != kHeader && !withDensity) {
        parsed.problem = "unexpected header line";
        return parsed;
    }
    const size_t fieldCount = withDensity ? kMostFields : kFieldCount;
    // Starts after the header. A file with nothing but a header therefore parses without a
    // problem, and the missing frames are left for frameRecordsProblem to report.
    for (size_t i = 1; i < end; ++i) {
        const std::string where = "line " + std::to_string(i + 1) + ": ";
        auto fields = splitFields(withoutCarriageReturn(lines[i]), fieldCount);
        if (!fields) {
            parsed.problem = where + "not " + std::to_string(fieldCount) + " fields";
            // Records already read are thrown away, so a result with a problem never carries part
            // of a file.
            parsed.records.clear();
            return parsed;
        }
        // Column 0 is the name, so column f lands in numbers[f - 1]: offsetX is numbers[0] and
        // trimmed is numbers[8].
        std::array<int, kFieldCount - 1> numbers{};
        for (size_t f = 1; f < kFieldCount; ++f) {
            auto number = wholeNumber((*fields)[f]);
            if (!number) {
                parsed.problem = where + "'" + std::string((*fields)[f]) + "' is no whole number";
                parsed.records.clear();
                return parsed;
            }
            numbers[f - 1] = *number;
        }
        if (numbers[8] != 0 && numbers[8] != 1) {
            parsed.problem = where + "trimmed is neither 1 nor 0";
            parsed.records.clear();
            return parsed;
        }
        plat::FrameRecord r;
        if (withDensity) {
            auto density = decimalNumber((*fields)[kFieldCount]);
            // Written as a negated range so that "nan", which from_chars accepts, fails too: both
            // comparisons with it are false.
            if (!density || !(*density >= kLeastDensity && *density <= kMostDensity)) {
                parsed.problem = where + "density '" + std::string((*fields)[kFieldCount]) + "' is out of range";
                parsed.records.clear();
                return parsed;
            }
            r.density = *density;
        }
        r.name = std::string((*fields)[0]);
        r.offsetX = numbers[0];
        r.offsetY = numbers[1];
        r.regionX = numbers[2];
        r.regionY = numbers[3];
        r.regionW = numbers[4];
        r.regionH = numbers[5];
        r.sourceW = numbers[6];
        r.sourceH = numbers[7];
        r.trimmed = numbers[8] == 1;
        parsed.records.push_back(std::move(r));
    }
    return parsed;
}

std::string frameRecordsProblem(const std::vector<plat::FrameRecord>& records,
                                const SheetValues& values) {
    if (records.size() != size_t(values.frameCount)) {
        return std::to_string(records.size()) + " frames, " + std::to_string(values.frameCount) +
               " expected";
    }
    for (size_t i = 0; i < records.size(); ++i) {
        const plat::FrameRecord& r = records[i];
        // Names count from 1 in file order, so for a set "walk" the second record must be
        // "walk-2". A swapped or repeated record fails here even when the total is right.
        const std::string expectedName = recordName(values, int(i) + 1);
        const std::string where = "frame " + std::to_string(i + 1) + ": ";
        if (r.name != expectedName) return where + "named '" + r.name + "', not " + expectedName;
        if (r.sourceW != values.sourceW || r.sourceH != values.sourceH)
            return where + "source size differs from the set's";
        if (r.regionX < 0 || r.regionY < 0 || r.regionW < 1 || r.regionH < 1)
            return where + "bad region";
        // Wide sums: a record near the integer limit must not wrap round into range.
        if (r.offsetX < 0 || r.offsetY < 0 ||
            (long long)r.offsetX + r.regionW > pixelsOf(r.sourceW, r.density) ||
            (long long)r.offsetY + r.regionH > pixelsOf(r.sourceH, r.density))
            return where + "picture outside the untrimmed frame";
        // The two values are opposites, so equality is the error: a full-frame picture marked
        // trimmed, or a cut one not marked.
        if (r.trimmed == isUntrimmed(r)) return where + "trimmed flag does not match the frame";
    }
    return {};
}

std::vector<plat::FrameRecord> emptyFrameRecords(const SheetValues& values) {
    std::vector<plat::FrameRecord> records;
    records.reserve(size_t(values.frameCount));
    for (int position = 1; position <= values.frameCount; ++position) {
        plat::FrameRecord r;
        r.name = recordName(values, position);
        r.regionW = 1;
        r.regionH = 1;
        r.sourceW = values.sourceW;
        r.sourceH = values.sourceH;
        // Worked out rather than set to true, because a 1 x 1 region can fill a source of size 1 x
        // 1.
        r.trimmed = !isUntrimmed(r);
        records.push_back(std::move(r));
    }
    return records;
}

std::vector<plat::FrameRecord> readFrameRecords(const SheetValues& values) {
    const std::string file = frameRecordsFileName(values.description);
    auto lines = plat::readLines(file, plat::Dir::Assets);
    std::string problem;
    ParsedFrameRecords parsed;
    if (!lines) {
        problem = "missing";
    } else {
        parsed = parseFrameRecords(*lines);
        problem = parsed.problem.empty() ? frameRecordsProblem(parsed.records, values)
                                         : parsed.problem;
    }
    // Moved because records is a member of parsed; a plain return would copy the vector.
    if (problem.empty()) return std::move(parsed.records);
    plat::print("sheet frames \"" + file + "\" unusable (" + problem + "); showing empty frames");
    return emptyFrameRecords(values);
}

}  // namespace wordnauts
