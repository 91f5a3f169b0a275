/*
 * Creates pictures of limited size, converts float colours to bytes and writes PNG files through
 * stb. Pixels stay bottom row first in memory and are turned over only on saving.
 */
#include "engine/render/Bitmap.h"

#include <stb/stb_image_write.h>

#include <filesystem>
#include <fstream>

namespace QZ::Vorlund::Engine {

Pixel Pixel::Of(Color color) {
    // Clamping comes first because the byte would wrap: 1.2 times 255 is 306, which would end up
    // as 50.
    const auto byte = [](float value) { return std::uint8_t(RoundToInt(Clamp01(value) * 255)); };
    return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

Bitmap::Bitmap(Vector2Int size, Pixel fill) : _size(size) {
    // The limit also keeps the product below within an `int`: 8192 by 8192 is 67,108,864.
    if (std::min(size.x, size.y) < 1 || std::max(size.x, size.y) > LongestSide) {
        throw std::invalid_argument(fmt::format("A picture cannot be {} by {}", size.x, size.y));
    }
    _pixels.assign(size.x * size.y, fill);
}

void Bitmap::MakeOpaque() {
    for (Pixel& pixel : _pixels) pixel.a = 255;
}

void Bitmap::SavePng(const std::string& path) const {
    // A bare file name has no parent folder until it is made absolute.
    std::filesystem::create_directories(std::filesystem::absolute(path).parent_path());
    std::ofstream file(path, std::ios::binary);
    const auto write = [](void* stream, void* bytes, int count) {
        static_cast<std::ofstream*>(stream)->write(static_cast<const char*>(bytes), count);
    };
    // PNG wants the top row first. This setting is global to stb and stays on after the call.
    stbi_flip_vertically_on_write(true);
    const bool encoded = stbi_write_png_to_func(write, &file, _size.x, _size.y, 4, Data(), 0);
    // The stream does not throw, so a failed open or write shows only here, in its state after the
    // flush.
    if (!encoded || !file.flush()) throw std::runtime_error("Could not write " + path);
}

}  // namespace QZ::Vorlund::Engine
