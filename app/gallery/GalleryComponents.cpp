/*
 * Registers the component types of the gallery's pages with the engine, one call for each type, so
 * that content can name them. It creates no objects and needs no engine context. A new panel needs
 * both its include and its line in the function below; without the registration, content loading
 * does not know the type.
 */
#include "app/gallery/GalleryComponents.h"

#include "app/gallery/AdPanel.h"
#include "app/gallery/AnimationPanel.h"
#include "app/gallery/AtlasSpritesPanel.h"
#include "app/gallery/DevicePanel.h"
#include "app/gallery/DotsPager.h"
#include "app/gallery/GalleryMenu.h"
#include "app/gallery/GalleryPage.h"
#include "app/gallery/Gradient.h"
#include "app/gallery/HoldPressed.h"
#include "app/gallery/HoleCycle.h"
#include "app/gallery/IdentityPanel.h"
#include "app/gallery/HouseAdPanelDemo.h"
#include "app/gallery/OverlayDialog.h"
#include "app/gallery/PageCamera.h"
#include "app/gallery/Playground.h"
#include "app/gallery/PlaygroundPanel.h"
#include "app/gallery/ResolutionPreview.h"
#include "app/gallery/SavedDataPanel.h"
#include "app/gallery/ScreenOpener.h"
#include "app/gallery/SocialPanel.h"
#include "app/gallery/SoundPanel.h"
#include "app/gallery/VideoPanel.h"
#include "platform/video/RegisterVideoComponents.h"

namespace Gallery {

// The type is passed as a template argument, so its full definition has to be included above; a
// forward declaration would not do.
void RegisterGalleryComponents() {
    Engine::RegisterComponent<GalleryMenu>();
    Engine::RegisterComponent<GalleryPage>();
    Engine::RegisterComponent<HoldPressed>();
    Engine::RegisterComponent<HoleCycle>();
    Engine::RegisterComponent<Gradient>();
    Engine::RegisterComponent<OverlayDialog>();
    Engine::RegisterComponent<SavedDataPanel>();
    Engine::RegisterComponent<DevicePanel>();
    Engine::RegisterComponent<SoundPanel>();
    Engine::RegisterComponent<VideoPanel>();
    Engine::RegisterComponent<ResolutionPreview>();
    Engine::RegisterComponent<IdentityPanel>();
    Engine::RegisterComponent<ScreenOpener>();
    Engine::RegisterComponent<SocialPanel>();
    Engine::RegisterComponent<DotsPager>();
    Engine::RegisterComponent<AtlasSpritesPanel>();
    // This single call stands for the engine's own video components, which are registered as a
    // group and not by type here.
    Engine::RegisterVideoComponents();
    Engine::RegisterComponent<AdPanel>();
    Engine::RegisterComponent<AnimationPanel>();
    Engine::RegisterComponent<PageCamera>();
    Engine::RegisterComponent<Playground>();
    Engine::RegisterComponent<PlaygroundPanel>();
    Engine::RegisterComponent<HouseAdPanelDemo>();
}

}  // namespace Gallery
