#include "picture_file.h"

#include <SDL_image.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <mutex>

#include "internal.h"
#include "platform/display.h"

namespace plat {

namespace {

std::atomic<int>& largestSide() {
    static std::atomic<int> side{kLargestPictureSide};
    return side;
}

}  // namespace

void setLargestPictureSide(int pixels) {
    static bool hooked = false;
    if (!hooked) {
        hooked = true;
        internal::addResetHook([] { largestSide() = kLargestPictureSide; });  // a fresh engine, the default
    }
    largestSide() = pixels < 1 ? 1 : pixels;
}

int largestPictureSide() { return largestSide(); }

namespace internal {

namespace {

unsigned be16(const unsigned char* p) { return unsigned(p[0]) << 8 | p[1]; }
unsigned long be32(const unsigned char* p) { return (unsigned long)be16(p) << 16 | be16(p + 2); }
unsigned le16(const unsigned char* p) { return unsigned(p[1]) << 8 | p[0]; }
unsigned long le32(const unsigned char* p) { return (unsigned long)le16(p + 2) << 16 | le16(p); }

std::optional<PictureHeader> refused(std::string& why, const char* text) {
    why = text;
    return std::nullopt;
}

constexpr unsigned char kPngSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

// The frame header is the first thing a decoder reads that names the size; every segment
// before it is skipped by its length, as the decoder skips it. Anything else before it (a
// second start, the image data, stray bytes) makes the file one this check does not vouch for.
std::optional<PictureHeader> jpegHeader(std::FILE* f, std::string& why) {
    if (std::fseek(f, 2, SEEK_SET) != 0) return refused(why, "damaged JPEG header");
    constexpr int kMostSegments = 65536;  // a file of nothing but empty segments ends long before
    for (int n = 0; n < kMostSegments; ++n) {
        int c = std::fgetc(f);
        if (c != 0xFF) break;
        while (c == 0xFF) c = std::fgetc(f);  // fill bytes
        if (c == EOF) break;
        if ((c >= 0xD0 && c <= 0xD7) || c == 0x01) continue;  // markers without a length
        if (c == 0x00 || c == 0xD8 || c == 0xD9 || c == 0xDA) break;
        unsigned char len[2];
        if (std::fread(len, 1, 2, f) != 2 || be16(len) < 2) break;
        const bool frame = c >= 0xC0 && c <= 0xCF && c != 0xC4 && c != 0xC8 && c != 0xCC;
        if (frame) {
            unsigned char sof[5];  // precision, height, width
            if (be16(len) < 2 + 5 || std::fread(sof, 1, 5, f) != 5) break;
            PictureHeader h{PictureHeader::Format::Jpeg, be16(sof + 3), be16(sof + 1)};
            if (h.w == 0 || h.h == 0) return refused(why, "JPEG without a stated size");
            return h;
        }
        if (std::fseek(f, long(be16(len)) - 2, SEEK_CUR) != 0) break;
    }
    return refused(why, "damaged JPEG header (no frame header where one was due)");
}

}  // namespace

std::optional<PictureHeader> readPictureHeader(std::FILE* f, std::string& why) {
    unsigned char b[26] = {};
    const std::size_t got = std::fread(b, 1, sizeof b, f);
    if (got >= 8 && std::memcmp(b, kPngSignature, 8) == 0) {
        // The first chunk is always the 13-byte IHDR: width and height come first.
        if (got < 24 || be32(b + 8) != 13 || std::memcmp(b + 12, "IHDR", 4) != 0)
            return refused(why, "damaged PNG header");
        PictureHeader h{PictureHeader::Format::Png, (long long)be32(b + 16), (long long)be32(b + 20)};
        if (h.w == 0 || h.h == 0) return refused(why, "PNG of no pixels");
        return h;
    }
    if (got >= 3 && b[0] == 0xFF && b[1] == 0xD8 && b[2] == 0xFF) return jpegHeader(f, why);
    if (got >= 2 && b[0] == 'B' && b[1] == 'M') {
        if (got < 26) return refused(why, "damaged BMP header");
        PictureHeader h{PictureHeader::Format::Bmp, 0, 0};
        const unsigned long infoSize = le32(b + 14);
        if (infoSize == 12) {  // the oldest form: 16-bit sides
            h.w = le16(b + 18);
            h.h = le16(b + 20);
        } else if (infoSize >= 16) {
            h.w = (long long)std::int32_t(std::uint32_t(le32(b + 18)));
            h.h = (long long)std::int32_t(std::uint32_t(le32(b + 22)));
            if (h.h < 0) h.h = -h.h;  // stored top row first
        } else {
            return refused(why, "damaged BMP header");
        }
        if (h.w <= 0 || h.h <= 0) return refused(why, "BMP of no pixels");
        return h;
    }
    return refused(why, "no PNG, JPEG or BMP file");
}

namespace {

// Opens a regular file only: a FIFO or device in a picture's place can neither hang nor act.
std::FILE* openRegular(const std::string& path, std::string& why) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        why = std::strerror(errno);
        return nullptr;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        why = "no regular file";
        return nullptr;
    }
    std::FILE* f = ::fdopen(fd, "rb");
    if (!f) {
        why = std::strerror(errno);
        ::close(fd);
    }
    return f;
}

std::optional<PictureHeader> checkedHeader(std::FILE* f, std::string& why, bool* oversize = nullptr) {
    auto h = readPictureHeader(f, why);
    if (!h) return h;
    const long long most = largestPictureSide();
    if (h->w > most || h->h > most) {
        why = std::to_string(h->w) + " x " + std::to_string(h->h) + " pixels, more than " + std::to_string(most) +
              " a side";
        if (oversize) *oversize = true;
        return std::nullopt;
    }
    return h;
}

}  // namespace

std::string pictureFileRefusal(const std::string& path, bool* oversize) {
    if (oversize) *oversize = false;
    std::string why;
    std::FILE* f = openRegular(path, why);
    if (!f) return why;
    checkedHeader(f, why, oversize);
    std::fclose(f);
    return why;
}

SDL_Surface* decodePictureFile(const std::string& path, std::string& why) {
    static std::once_flag loaders;
    std::call_once(loaders, [] { IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG); });
    std::FILE* f = openRegular(path, why);
    if (!f) return nullptr;
    const auto header = checkedHeader(f, why);
    if (!header || std::fseek(f, 0, SEEK_SET) != 0) {
        if (why.empty()) why = "cannot read it";
        std::fclose(f);
        return nullptr;
    }
    SDL_RWops* rw = SDL_RWFromFP(f, SDL_TRUE);  // closes f
    if (!rw) {
        why = SDL_GetError();
        std::fclose(f);
        return nullptr;
    }
    // The decoder of the format checked, never a guess from the bytes.
    SDL_Surface* s = nullptr;
    switch (header->format) {
        case PictureHeader::Format::Png: s = IMG_LoadPNG_RW(rw); break;
        case PictureHeader::Format::Jpeg: s = IMG_LoadJPG_RW(rw); break;
        case PictureHeader::Format::Bmp: s = IMG_LoadBMP_RW(rw); break;
    }
    SDL_RWclose(rw);
    if (!s) {
        why = IMG_GetError();
        return nullptr;
    }
    if (s->w != header->w || s->h != header->h) {
        SDL_FreeSurface(s);
        why = "decoded to another size than its header states";
        return nullptr;
    }
    return s;
}

}  // namespace internal
}  // namespace plat
