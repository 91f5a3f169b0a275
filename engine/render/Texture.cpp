/*
 * Holds pictures whose pixels are either handed to Create or painted from figures on first use,
 * and sprites that can stand for another texture. Once pixels exist they are kept, and the figures
 * are not painted again.
 */
#include "engine/render/Texture.h"

namespace QZ::Vorlund::Engine {

void Texture::Describe(TypeBuilder<Texture> type) {
    type.Base<DataAsset>().Field("size", &Texture::_size).Field("figures", &Texture::_figures);
}

Ref<Texture> Texture::Create(Bitmap pixels) {
    const Ref<Texture> texture = CreateAsset<Texture>();
    texture->_size = pixels.Size();
    texture->_pixels = std::move(pixels);
    return texture;
}

const Bitmap& Texture::Pixels() {
    if (!_pixels) _pixels = Paint(_size, _figures);
    return *_pixels;
}

Bitmap& Texture::EditPixels() {
    // Makes sure there is a bitmap to edit. The count rises at this call and not at the writes, so
    // ask again for each round of changes.
    Pixels();
    ++_revision;
    return *_pixels;
}

void Texture::CheckContent(ValueReader& reader) {
    if (std::min(_size.x, _size.y) < 1 || std::max(_size.x, _size.y) > Bitmap::LongestSide) {
        reader.Mistake(fmt::format("each side must be from 1 to {}", Bitmap::LongestSide));
    }
}

void Sprite::Describe(TypeBuilder<Sprite> type) {
    type.Base<Texture>().Field("border", &Sprite::_border);
}

Ref<Sprite> Sprite::Over(const Ref<Texture>& texture, Vector2 pivot) {
    const Vector2Int size = texture->Size();
    const Ref<Sprite> sprite = CreateAsset<Sprite>(texture->Name());
    // The size is copied once, so the sprite can report it without painting anything.
    sprite->_size = size;
    sprite->_shown = texture;
    sprite->_pivot = pivot;
    return sprite;
}

}  // namespace QZ::Vorlund::Engine
