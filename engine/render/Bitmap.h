#pragma once

#include "engine/Prelude.h"

namespace QZ::Vorlund::Engine {

/// Eight bits to a channel; the colour is not multiplied by the alpha.
struct Pixel {
    static Pixel Of(Color color);
    bool operator==(const Pixel&) const = default;

    std::uint8_t r = 0, g = 0, b = 0, a = 0;
};

/// Rows of pixels, the bottom row first.
class Bitmap {
public:
    Bitmap() = default;
    /// Throws `std::invalid_argument` unless each side is from 1 to `LongestSide`.
    explicit Bitmap(Vector2Int size, Pixel fill = {});

    static constexpr int LongestSide = 8192;

    Vector2Int Size() const { return _size; }
    Pixel& At(int x, int y) { return _pixels[y * _size.x + x]; }
    Pixel At(int x, int y) const { return _pixels[y * _size.x + x]; }
    std::span<Pixel> All() { return _pixels; }
    Pixel* Data() { return _pixels.data(); }
    const Pixel* Data() const { return _pixels.data(); }

    void MakeOpaque();
    /// Makes the folder if need be. Throws `std::runtime_error` when the file cannot be written.
    void SavePng(const std::string& path) const;

private:
    Vector2Int _size;
    std::vector<Pixel> _pixels;
};

}  // namespace QZ::Vorlund::Engine
