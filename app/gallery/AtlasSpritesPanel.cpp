/*
 * Fills two lists of images with sprites from the atlas manager, once, in Start; a sprite is
 * chosen purely by the image's place in its list.
 */
#include "app/gallery/AtlasSpritesPanel.h"

#include "framework/ui/SpriteAtlasManager.h"
#include "platform/ui/widgets/Image.h"

namespace Gallery {

using namespace Engine;
using Quorvel::Standard::SpriteAtlasManager;

void AtlasSpritesPanel::Describe(FieldList<AtlasSpritesPanel>& f) {
    f.Field("characterImages", &AtlasSpritesPanel::characterImages);
    f.Field("stageImages", &AtlasSpritesPanel::stageImages);
}

void AtlasSpritesPanel::Start() {
    for (std::size_t i = 0; i < characterImages.size(); ++i) {
        if (Image* image = characterImages[i].Get()) image->SetSprite(SpriteAtlasManager::GetSharkPreview(static_cast<int>(i)));
    }
    // Stages are counted from 1: stageImages[0] gets thumbnail 1. An empty reference is skipped
    // but keeps its number, so the images after it do not shift.
    for (std::size_t i = 0; i < stageImages.size(); ++i) {
        if (Image* image = stageImages[i].Get()) image->SetSprite(SpriteAtlasManager::GetStageThumbnail(static_cast<int>(i) + 1));
    }
}

}  // namespace Gallery
