#include "platform/render/gl/TextureCache.h"

#include "platform/graphics/Texture.h"

namespace Engine::Gl {
namespace {

void SetSampling() {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

}  // namespace

TextureCache::TextureCache() {
    const std::uint8_t pixel[4] = {255, 255, 255, 255};
    glGenTextures(1, &white);
    glBindTexture(GL_TEXTURE_2D, white);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
    SetSampling();
}

TextureCache::~TextureCache() {
    for (auto& [texture, entry] : entries) glDeleteTextures(1, &entry.id);
    glDeleteTextures(1, &white);
}

GLuint TextureCache::Get(const Texture* texture) {
    if (!texture) return white;
    Entry& entry = entries[texture];
    entry.used = true;
    // A texture freed and another made at the same address is told apart by its size or version.
    if (entry.id == 0 || entry.version != texture->Version() || entry.width != texture->Width() ||
        entry.height != texture->Height()) {
        Upload(*texture, entry);
    }
    return entry.id;
}

void TextureCache::Upload(const Texture& texture, Entry& entry) {
    if (entry.id == 0) glGenTextures(1, &entry.id);
    glBindTexture(GL_TEXTURE_2D, entry.id);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // Rows are stored bottom row first, as GL expects them.
    if (texture.Format() == TextureFormat::Alpha8) {
        // Read as white with this channel as alpha by the UI shader (uCoverage).
        glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, texture.Width(), texture.Height(), 0, GL_RED, GL_UNSIGNED_BYTE, texture.Pixels().data());
    } else {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture.Width(), texture.Height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     texture.Pixels().data());
    }
    SetSampling();
    entry.version = texture.Version();
    entry.width = texture.Width();
    entry.height = texture.Height();
}

void TextureCache::EndFrame() {
    for (auto it = entries.begin(); it != entries.end();) {
        if (!it->second.used) {
            glDeleteTextures(1, &it->second.id);
            it = entries.erase(it);
        } else {
            it->second.used = false;
            ++it;
        }
    }
}

}  // namespace Engine::Gl
