#pragma once
// GL copies of the UI's textures, uploaded on first use and again whenever a
// texture's version changes (a font texture grows as glyphs are added).
// Copies not used during a frame are freed at its end. Needs a current GL context.

#include <cstdint>
#include <unordered_map>

#include "platform/render/gl/Gl.h"

namespace Engine {
class Texture;
}

namespace Engine::Gl {

class TextureCache {
public:
    TextureCache();
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    /// The GL texture for `texture`; a plain white one for nullptr.
    GLuint Get(const Texture* texture);
    /// Frees the copies that were not asked for since the last call.
    void EndFrame();

private:
    struct Entry {
        GLuint id = 0;
        std::uint64_t version = 0;
        int width = 0;
        int height = 0;
        bool used = false;
    };
    void Upload(const Texture& texture, Entry& entry);

    GLuint white = 0;
    std::unordered_map<const Texture*, Entry> entries;
};

}  // namespace Engine::Gl
