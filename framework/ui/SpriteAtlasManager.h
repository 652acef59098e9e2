#pragma once
// One place for the UI to fetch small pictures by name (character previews,
// stage thumbnails) from one packed sprite atlas, so that screens hold no
// references to them. At creation it indexes every sprite of spriteAtlas by
// its name with "(Clone)" taken out (a later sprite of the same name wins);
// lookups are then a map access. One per engine context.
//
// A name the atlas does not hold, and any lookup while no atlas is set (the
// index is then empty), returns nullptr and logs an error naming what was
// asked for: the caller shows no picture instead of failing.

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Fields.h"
#include "platform/core/SingletonComponent.h"
#include "platform/graphics/AssetRegistry.h"
#include "platform/graphics/SpriteAtlas.h"

namespace Quorvel::Standard {

class SpriteAtlasManager final : public Engine::SingletonComponent<SpriteAtlasManager> {
public:
    static constexpr std::string_view TypeName = "SpriteAtlasManager";
    /// The thumbnail names: "{0}" is the stage number in two digits at least.
    static constexpr std::string_view stageNameFormat = "Stage_{0}";

    /// The atlas indexed at creation; may be left empty.
    std::shared_ptr<Engine::SpriteAtlas> spriteAtlas;
    /// A second atlas (country flags) held for the title; not indexed here.
    std::shared_ptr<Engine::SpriteAtlas> flagAtlas;
    /// Every sprite of spriteAtlas, taken at creation, in the atlas's order.
    std::vector<std::shared_ptr<Engine::Sprite>> sprites;
    /// The index: sprite name without "(Clone)" to sprite.
    std::map<std::string, std::shared_ptr<Engine::Sprite>, std::less<>> spriteList;

    static void Describe(Engine::FieldList<SpriteAtlasManager>& f);

    /// Takes the instance's place (see SingletonComponent) and builds the index.
    void Awake() override;

    /// The sprite indexed under `name` in the instance; nullptr (logged) when
    /// it has none or there is no instance.
    [[nodiscard]] static std::shared_ptr<Engine::Sprite> GetSprite(std::string_view name);
    /// The preview of character `id`: the sprite named by the id in two digits at least ("07", "12", "123").
    [[nodiscard]] static std::shared_ptr<Engine::Sprite> GetSharkPreview(int id);
    /// The thumbnail of stage `stageNum`: "Stage_03", "Stage_10", "Stage_100".
    [[nodiscard]] static std::shared_ptr<Engine::Sprite> GetStageThumbnail(int stageNum);

    /// `number` in decimal with at least two digits: 7 gives "07", 123 gives "123", -3 gives "-3".
    [[nodiscard]] static std::string TwoDigits(int number);
    /// stageNameFormat with `stageNum` in two digits at least.
    [[nodiscard]] static std::string StageName(int stageNum);

private:
    std::shared_ptr<Engine::Sprite> Find(std::string_view name) const;
};

}  // namespace Quorvel::Standard
