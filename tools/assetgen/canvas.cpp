/*
 * Owns a cairo image surface and its drawing context, gives access to the raw pixels, and saves
 * them. Both save methods flush cairo first, write to a ".part" file beside the target and hand it
 * to renameInto, so the target changes only once the picture is complete.
 */
#include "canvas.h"

#include <SDL_image.h>

#include <cstdio>
#include <filesystem>
#include <iostream>

namespace assetgen {

Canvas::Canvas(int width, int height)
    : width_(width),
      height_(height),
      surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)),
      cr_(cairo_create(surface_)) {}

Canvas::~Canvas() {
    cairo_destroy(cr_);
    cairo_surface_destroy(surface_);
}

// The stride is in bytes and may exceed the width times 4, so it is applied before the cast. y is
// not checked and must lie within the height.
const std::uint32_t* Canvas::row(int y) const {
    cairo_surface_flush(surface_);
    auto* data = cairo_image_surface_get_data(surface_);
    return reinterpret_cast<const std::uint32_t*>(data + y * cairo_image_surface_get_stride(surface_));
}

// After writing through the pointer, call markDirty() before cairo draws again, or cairo may work
// from stale contents.
std::uint32_t* Canvas::mutableRow(int y) {
    cairo_surface_flush(surface_);
    auto* data = cairo_image_surface_get_data(surface_);
    return reinterpret_cast<std::uint32_t*>(data + y * cairo_image_surface_get_stride(surface_));
}

void Canvas::markDirty() { cairo_surface_mark_dirty(surface_); }

namespace {
// Replaces an existing file. The temporary file lies in the same folder, so the rename stays
// within one file system. If it fails, the temporary file is removed and the old picture stays.
bool renameInto(const std::string& temp, const std::string& path) {
    std::error_code ec;
    std::filesystem::rename(temp, path, ec);
    if (ec) {
        std::cerr << "assetgen: cannot write " << path << ": " << ec.message() << "\n";
        std::filesystem::remove(temp, ec);
        return false;
    }
    return true;
}
}  // namespace

bool Canvas::savePng(const std::string& path) const {
    const std::string temp = path + ".part";
    cairo_surface_flush(surface_);
    if (cairo_surface_write_to_png(surface_, temp.c_str()) != CAIRO_STATUS_SUCCESS) {
        std::cerr << "assetgen: cannot write " << temp << "\n";
        return false;
    }
    return renameInto(temp, path);
}

bool Canvas::saveJpeg(const std::string& path, int quality) const {
    const std::string temp = path + ".part";
    cairo_surface_flush(surface_);
    // Cairo's ARGB32 is a native-endian 32-bit ARGB word, SDL's ARGB8888.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(
        cairo_image_surface_get_data(surface_), width_, height_, 32,
        cairo_image_surface_get_stride(surface_), SDL_PIXELFORMAT_ARGB8888);
    if (!s) {
        std::cerr << "assetgen: " << SDL_GetError() << "\n";
        return false;
    }
    const int rc = IMG_SaveJPG(s, temp.c_str(), quality);
    // The SDL surface only borrows cairo's pixels, so freeing it leaves the canvas intact. The
    // canvas must outlive it.
    SDL_FreeSurface(s);
    if (rc != 0) {
        std::cerr << "assetgen: cannot write " << temp << ": " << IMG_GetError() << "\n";
        return false;
    }
    return renameInto(temp, path);
}

}  // namespace assetgen
