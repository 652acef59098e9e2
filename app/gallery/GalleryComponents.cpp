#include "app/gallery/GalleryComponents.h"

#include "app/gallery/DevicePanel.h"
#include "app/gallery/GalleryMenu.h"
#include "app/gallery/GalleryPage.h"
#include "app/gallery/Gradient.h"
#include "app/gallery/HoldPressed.h"
#include "app/gallery/HouseAdPanelDemo.h"
#include "app/gallery/OverlayDialog.h"
#include "app/gallery/SavedDataPanel.h"
#include "app/gallery/SoundPanel.h"

namespace Gallery {

void RegisterGalleryComponents() {
    Engine::RegisterComponent<GalleryMenu>();
    Engine::RegisterComponent<GalleryPage>();
    Engine::RegisterComponent<HoldPressed>();
    Engine::RegisterComponent<Gradient>();
    Engine::RegisterComponent<OverlayDialog>();
    Engine::RegisterComponent<SavedDataPanel>();
    Engine::RegisterComponent<DevicePanel>();
    Engine::RegisterComponent<SoundPanel>();
    Engine::RegisterComponent<HouseAdPanelDemo>();
}

}  // namespace Gallery
