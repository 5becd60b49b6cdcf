#include "huge_pictures.h"

#include <array>
#include <vector>

namespace wordnauts::testing {

namespace {

void be16(std::string& s, unsigned v) {
    s += char((v >> 8) & 0xFF);
    s += char(v & 0xFF);
}
void be32(std::string& s, std::uint32_t v) {
    be16(s, v >> 16);
    be16(s, v & 0xFFFF);
}
void le16(std::string& s, unsigned v) {
    s += char(v & 0xFF);
    s += char((v >> 8) & 0xFF);
}
void le32(std::string& s, std::uint32_t v) {
    le16(s, v & 0xFFFF);
    le16(s, v >> 16);
}

std::uint32_t crc32(const std::string& bytes) {
    static const auto table = [] {
        std::array<std::uint32_t, 256> t{};
        for (std::uint32_t n = 0; n < 256; ++n) {
            std::uint32_t c = n;
            for (int k = 0; k < 8; ++k) c = c & 1 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    std::uint32_t c = 0xFFFFFFFFu;
    for (unsigned char b : bytes) c = table[(c ^ b) & 0xFF] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

void chunk(std::string& png, const char* type, const std::string& data) {
    be32(png, std::uint32_t(data.size()));
    const std::string body = std::string(type, 4) + data;
    png += body;
    be32(png, crc32(body));
}

// A zlib stream holding n zero bytes in one stored block.
std::string zlibZeros(unsigned n) {
    std::string z = "\x78\x01";
    z += '\x01';  // the final block, stored
    le16(z, n);
    le16(z, ~n & 0xFFFF);
    z += std::string(n, '\0');
    be32(z, (std::uint32_t(n % 65521) << 16) | 1);  // Adler-32 of n zeros: a = 1, b = n
    return z;
}

void segment(std::string& jpeg, unsigned marker, const std::string& data) {
    jpeg += '\xFF';
    jpeg += char(marker);
    be16(jpeg, unsigned(data.size() + 2));
    jpeg += data;
}

}  // namespace

std::string hugePng(std::uint32_t w, std::uint32_t h) {
    std::string png = "\x89PNG\r\n\x1a\n";
    std::string ihdr;
    be32(ihdr, w);
    be32(ihdr, h);
    ihdr += std::string("\x08\x06\x00\x00\x00", 5);  // 8 bits, RGBA, deflate, no filter, not interlaced
    chunk(png, "IHDR", ihdr);
    // Whole rows of zeros for a small picture; for a huge one, a start of them.
    const unsigned long long whole = (unsigned long long)h * (1ull + 4ull * w);
    chunk(png, "IDAT", zlibZeros(unsigned(whole < 4096 ? whole : 4096)));
    chunk(png, "IEND", "");
    return png;
}

std::string hugeJpeg(std::uint16_t w, std::uint16_t h) {
    std::string jpeg = "\xFF\xD8";
    segment(jpeg, 0xE0, std::string("JFIF\0\x01\x01\x00\x00\x01\x00\x01\x00\x00", 14));
    segment(jpeg, 0xFE, std::string(600, 'c'));  // a comment to be skipped by its length
    jpeg += '\xFF';                               // a fill byte before the next marker
    segment(jpeg, 0xDB, std::string(1, '\0') + std::string(64, '\x01'));
    std::string sof = "\x08";
    be16(sof, h);
    be16(sof, w);
    sof += std::string("\x01\x01\x11\x00", 4);
    segment(jpeg, 0xC0, sof);
    // One code of length 1 for the value 0 in the DC and the AC table: every two zero bits
    // are a block of nothing but zeros.
    for (const char* table : {"\x00\x01", "\x10\x01"})
        segment(jpeg, 0xC4, std::string(table, 2) + std::string(15, '\0') + std::string(1, '\0'));
    segment(jpeg, 0xDA, std::string("\x01\x01\x00\x00\x3F\x00", 6));
    jpeg += std::string(32, '\0');
    jpeg += "\xFF\xD9";
    return jpeg;
}

std::string hugeBmp(std::int32_t w, std::int32_t h) {
    const std::uint32_t pixels = 64;
    std::string bmp = "BM";
    le32(bmp, 14 + 40 + pixels);
    le32(bmp, 0);
    le32(bmp, 14 + 40);
    le32(bmp, 40);
    le32(bmp, std::uint32_t(w));
    le32(bmp, std::uint32_t(h));
    le16(bmp, 1);   // planes
    le16(bmp, 32);  // bits a pixel
    le32(bmp, 0);   // no compression
    le32(bmp, 0);
    le32(bmp, 2835);
    le32(bmp, 2835);
    le32(bmp, 0);
    le32(bmp, 0);
    bmp += std::string(pixels, '\x7F');
    return bmp;
}

}  // namespace wordnauts::testing
