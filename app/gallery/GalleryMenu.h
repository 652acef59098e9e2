#pragma once
// Runs the gallery scene. The menu holds one entry per page (a copy of the
// entry template, its "Title" and "Summary" texts filled in); a click on an
// entry opens that page: the page's roots that are UI elements (they have a
// RectTransform) are copied into the page area, its other roots (3D pieces)
// into the scene, and the header shows the page's title and the back button.
// The back button and the back key (Escape) close the page and show the menu.

#include <string>
#include <string_view>
#include <vector>

#include "app/gallery/GalleryPages.h"
#include "platform/core/Component.h"
#include "platform/core/Fields.h"
#include "platform/core/RefField.h"

namespace Engine {
class Button;
class RectTransform;
class Text;
}  // namespace Engine

namespace Gallery {

class GalleryMenu final : public Engine::Component {
public:
    static constexpr std::string_view TypeName = "GalleryMenu";

    static void Describe(Engine::FieldList<GalleryMenu>& f);

    /// Puts one entry per page in the menu, in the order given, in place of
    /// the entries there. Closes an open page.
    void SetPages(std::vector<GalleryEntry> value);
    const std::vector<GalleryEntry>& Pages() const { return pages; }

    /// Opens the page named `name` in place of what is shown. Returns false,
    /// and changes nothing, when no page has that name.
    bool Open(std::string_view name);
    /// Closes the open page, if any, and shows the menu.
    void ShowMenu();
    /// The name of the open page; empty while the menu is shown.
    const std::string& OpenPage() const { return openPage; }

    void Awake() override;
    /// The back key closes the open page.
    void Update() override;

private:
    void ClosePage();
    void ShowHeader(const std::string& heading, bool back);

    Engine::Ref<Engine::Text> title;
    Engine::Ref<Engine::Button> backButton;
    Engine::Ref<Engine::SceneObject> menu;
    Engine::Ref<Engine::RectTransform> entries;
    Engine::TemplateRef entryTemplate;
    Engine::Ref<Engine::RectTransform> pageArea;
    std::string menuTitle;

    std::vector<GalleryEntry> pages;
    std::vector<Engine::Ref<Engine::SceneObject>> entryObjects;
    std::vector<Engine::Ref<Engine::SceneObject>> pageObjects;
    std::string openPage;
};

}  // namespace Gallery
