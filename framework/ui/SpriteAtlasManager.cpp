/*
 * Indexes an atlas by cleaned sprite name when the component awakes, then answers static lookups
 * from that index. The numbered lookups first turn their number into a name, then go through
 * GetSprite, which passes the name to the live instance's Find. No lookup adds to the index, so it
 * stays as Awake left it.
 */
#include "framework/ui/SpriteAtlasManager.h"

#include "platform/core/Log.h"
#include "platform/graphics/Sprite.h"

namespace Quorvel::Standard {

using namespace Engine;

namespace {

/// `name` with every "(Clone)" taken out.
std::string WithoutClone(std::string name) {
    static constexpr std::string_view Clone = "(Clone)";
    // The search resumes at the erase position, so back-to-back marks all go: "07(Clone)(Clone)"
    // becomes "07".
    for (std::size_t at = name.find(Clone); at != std::string::npos; at = name.find(Clone, at)) name.erase(at, Clone.size());
    return name;
}

}  // namespace

void SpriteAtlasManager::Describe(FieldList<SpriteAtlasManager>& f) {
    f.Field("spriteAtlas", &SpriteAtlasManager::spriteAtlas);
    f.Field("flagAtlas", &SpriteAtlasManager::flagAtlas);
}

void SpriteAtlasManager::Awake() {
    SingletonComponent::Awake();
    // A copy that did not become the instance stops here with its index empty; static lookups
    // never reach it.
    if (Instance() != this) return;
    if (!spriteAtlas) return;
    sprites = spriteAtlas->Sprites();
    for (const std::shared_ptr<Sprite>& sprite : sprites) spriteList[WithoutClone(sprite->Name())] = sprite;
}

std::shared_ptr<Sprite> SpriteAtlasManager::Find(std::string_view name) const {
    if (const auto found = spriteList.find(name); found != spriteList.end()) return found->second;
    Log::Error("SpriteAtlasManager on '", Object().Path(), "': no sprite named '", name, "'",
               spriteAtlas ? " in the atlas '" + spriteAtlas->Name() + "'" : std::string(" (no atlas is set)"));
    return nullptr;
}

std::shared_ptr<Sprite> SpriteAtlasManager::GetSprite(std::string_view name) {
    if (const SpriteAtlasManager* manager = Instance()) return manager->Find(name);
    Log::Error("SpriteAtlasManager: no instance to look up the sprite '", name, "'");
    return nullptr;
}

std::shared_ptr<Sprite> SpriteAtlasManager::GetSharkPreview(int id) { return GetSprite(TwoDigits(id)); }

std::shared_ptr<Sprite> SpriteAtlasManager::GetStageThumbnail(int stageNum) { return GetSprite(StageName(stageNum)); }

std::string SpriteAtlasManager::TwoDigits(int number) {
    std::string digits = std::to_string(number);
    if (number >= 0 && digits.size() < 2) digits.insert(0, 1, '0');
    return digits;
}

std::string SpriteAtlasManager::StageName(int stageNum) {
    std::string name(stageNameFormat);
    // The 3 is the length of "{0}". A format without that mark would make find return npos and
    // replace throw std::out_of_range.
    name.replace(name.find("{0}"), 3, TwoDigits(stageNum));
    return name;
}

}  // namespace Quorvel::Standard
