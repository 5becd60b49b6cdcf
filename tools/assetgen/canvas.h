// An ARGB picture that cairo draws into, saved as PNG or JPEG.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <string>

namespace assetgen {

class Canvas {
public:
    Canvas(int width, int height);
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    cairo_t* cr() const { return cr_; }
    cairo_surface_t* surface() const { return surface_; }
    int width() const { return width_; }
    int height() const { return height_; }

    // Flushed pixel rows, premultiplied ARGB, one uint32 per pixel.
    const std::uint32_t* row(int y) const;
    std::uint32_t* mutableRow(int y);
    void markDirty();

    // Writes through a temporary file and renames, so a killed run leaves no half picture.
    bool savePng(const std::string& path) const;
    bool saveJpeg(const std::string& path, int quality) const;

private:
    int width_;
    int height_;
    cairo_surface_t* surface_;
    cairo_t* cr_;
};

}  // namespace assetgen
