// Picture files: their pixel size read from the header before anything is decoded, and the
// one decoder of the platform, which decodes only what that check let through.
#pragma once

#include <SDL.h>

#include <cstdio>
#include <optional>
#include <string>

namespace plat::internal {

struct PictureHeader {
    enum class Format { Png, Jpeg, Bmp };
    Format format = Format::Png;
    long long w = 0, h = 0;  // as the header states them
};

// The format and pixel size from the header of an open file (read from its start); nothing,
// with the reason in why, when it is no PNG, JPEG or BMP or its header is damaged.
std::optional<PictureHeader> readPictureHeader(std::FILE* f, std::string& why);

// Why the picture file at path may not be decoded (no such regular file, its header, or a
// side over the largest allowed), or empty when it may; oversize tells the last case.
std::string pictureFileRefusal(const std::string& path, bool* oversize = nullptr);

// Decodes the file after the same check, with the decoder of the format its header names;
// null with the reason in why. Safe on any thread.
SDL_Surface* decodePictureFile(const std::string& path, std::string& why);

}  // namespace plat::internal
