/*
 * Builds atlases from JSON descriptions and makes their sprites available by name. LoadFile checks
 * the description, loads the picture and cuts each listed sprite through AddSprite; Register then
 * publishes the result in a context's registries. The sprites share the atlas's texture, so it
 * lives as long as one of them does.
 */
#include "platform/graphics/SpriteAtlas.h"

#include <nlohmann/json.hpp>

#include "platform/core/Log.h"
#include "platform/files/Files.h"
#include "platform/graphics/AssetRegistry.h"

namespace Engine {

SpriteAtlas::SpriteAtlas(std::string atlasName, std::shared_ptr<Texture> atlasTexture)
    : name(std::move(atlasName)), texture(std::move(atlasTexture)) {}

std::shared_ptr<Sprite> SpriteAtlas::AddSprite(const std::string& spriteName, const Rect& pixelRect, const Vec2& pivot) {
    // The same bounds as the Sprite constructor asserts, tested beforehand so that a bad rectangle
    // gives nullptr and a log entry instead of a failed assertion.
    const bool inside = texture && pixelRect.position.x >= 0 && pixelRect.position.y >= 0 && pixelRect.size.x >= 0 &&
                        pixelRect.size.y >= 0 && pixelRect.Max().x <= static_cast<float>(texture->Width()) &&
                        pixelRect.Max().y <= static_cast<float>(texture->Height());
    if (!inside) {
        Log::Error("sprite atlas '", name, "': sprite '", spriteName, "' lies outside the texture");
        return nullptr;
    }
    sprites.push_back(std::make_shared<Sprite>(spriteName, texture, pixelRect, pivot));
    return sprites.back();
}

// Searches from the newest sprite back, so the last one added under a name wins. Earlier ones stay
// in the list.
std::shared_ptr<Sprite> SpriteAtlas::GetSprite(std::string_view spriteName) const {
    for (auto it = sprites.rbegin(); it != sprites.rend(); ++it) {
        if ((*it)->Name() == spriteName) return *it;
    }
    return nullptr;
}

void SpriteAtlas::Register(EngineContext& context, const std::shared_ptr<SpriteAtlas>& atlas) {
    AssetRegistry<SpriteAtlas>::Of(context).Add(atlas->Name(), atlas);
    AssetRegistry<Sprite>& sprites = AssetRegistry<Sprite>::Of(context);
    // Going in the order added lets a later sprite of the same name replace the earlier one, which
    // agrees with GetSprite. Sprites added to the atlas after this call are not registered.
    for (const auto& sprite : atlas->Sprites()) sprites.Add(atlas->Name() + "/" + sprite->Name(), sprite);
}

Result<std::shared_ptr<SpriteAtlas>> SpriteAtlas::LoadFile(const std::filesystem::path& description) {
    const std::string where = description.string();
    Result<std::string> text = Files::ReadText(description);
    if (!text) return Error{text.ErrorText()};
    Json document;
    try {
        document = Json::parse(text.Value());
    } catch (const Json::parse_error& e) {
        return Error{where + ": not valid JSON: " + e.what()};
    }
    if (!document.is_object() || !document.contains("texture") || !document["texture"].is_string()) {
        return Error{where + ": an atlas needs a \"texture\" text"};
    }
    if (!document.contains("sprites") || !document["sprites"].is_array()) {
        return Error{where + ": an atlas needs a \"sprites\" list"};
    }
    // The picture is read only once the description's outline has passed, so a malformed
    // description costs no decoding.
    Result<std::shared_ptr<Texture>> picture =
        Texture::LoadFile(description.parent_path() / document["texture"].get<std::string>());
    if (!picture) return Error{where + ": " + picture.ErrorText()};
    auto atlas = std::make_shared<SpriteAtlas>(description.stem().string(), picture.Value());

    // The context carries the file and field that error messages name, so field is set before each
    // check that can fail.
    LoadContext context;
    context.file = where;
    const Json& list = document["sprites"];
    try {
        for (std::size_t i = 0; i < list.size(); ++i) {
            const Json& entry = list[i];
            context.field = "sprites[" + std::to_string(i) + "]";
            if (!entry.is_object() || !entry.contains("name") || !entry["name"].is_string()) {
                context.Fail("a sprite needs a \"name\" text");
            }
            Rect rect;
            Vec2 pivot(0.5f);
            context.field += ".rect";
            // entry is const, and indexing a const JSON object with an absent key is undefined
            // behaviour, so contains has to come first.
            if (!entry.contains("rect")) context.Fail("missing");
            FieldCodec<Rect>::Load(rect, entry["rect"], context);
            if (entry.contains("pivot")) {
                context.field = "sprites[" + std::to_string(i) + "].pivot";
                FieldCodec<Vec2>::Load(pivot, entry["pivot"], context);
            }
            if (!atlas->AddSprite(entry["name"].get<std::string>(), rect, pivot)) {
                // By now field ends in ".rect" or ".pivot"; it is set back to the whole entry,
                // such as "sprites[3]".
                context.field = "sprites[" + std::to_string(i) + "]";
                context.Fail("the rectangle lies outside the texture");
            }
        }
    } catch (const ContentError& e) {
        // One bad entry fails the whole file: the partly filled atlas is dropped and the caller
        // gets only the error.
        return Error{e.what()};
    }
    return atlas;
}

}  // namespace Engine
