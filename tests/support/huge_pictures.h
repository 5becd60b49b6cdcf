// Picture files whose headers state huge pixel sizes while they are tiny on disk, as a damaged
// artist's file or a hostile server would send them. Each is a well-formed start of its format,
// so a decoder that trusted it would set out to allocate the stated size.
#pragma once

#include <cstdint>
#include <string>

namespace wordnauts::testing {

// Signature, IHDR (8-bit RGBA) with its checksum, an IDAT of zero rows (at most 4096 bytes of
// them, so a small one is a whole picture) and IEND.
std::string hugePng(std::uint32_t w, std::uint32_t h);
// SOI, a JFIF segment, a comment, a quantisation table, the frame header (baseline, one
// component), Huffman tables, the scan header, 128 blocks of zeros and EOI.
std::string hugeJpeg(std::uint16_t w, std::uint16_t h);
// File header and a 40-byte info header of 32-bit pixels, then a few pixels. A negative
// height is a picture stored top row first. 16 pixels follow.
std::string hugeBmp(std::int32_t w, std::int32_t h);

}  // namespace wordnauts::testing
