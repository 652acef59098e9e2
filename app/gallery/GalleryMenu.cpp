#include "app/gallery/GalleryMenu.h"

#include "platform/core/Assert.h"
#include "platform/core/EngineContext.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/input/Input.h"
#include "platform/ui/layout/RectTransform.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/Text.h"

namespace Gallery {

using namespace Engine;

namespace {

/// Takes the objects out of view at once (they would otherwise be drawn until
/// the end of the frame) and destroys them.
void Remove(Scene& scene, std::vector<Ref<SceneObject>>& objects) {
    for (const Ref<SceneObject>& object : objects) {
        if (SceneObject* live = object.Get()) {
            live->SetActive(false);
            scene.Destroy(*live);
        }
    }
    objects.clear();
}

void SetChildText(SceneObject& object, std::string_view child, const std::string& text) {
    Transform* found = object.GetTransform().Find(child);
    Text* label = found ? found->Object().GetComponent<Text>() : nullptr;
    if (label) label->SetText(text);
}

}  // namespace

void GalleryMenu::Describe(FieldList<GalleryMenu>& f) {
    f.Field("title", &GalleryMenu::title);
    f.Field("backButton", &GalleryMenu::backButton);
    f.Field("menu", &GalleryMenu::menu);
    f.Field("entries", &GalleryMenu::entries);
    f.Field("entryTemplate", &GalleryMenu::entryTemplate);
    f.Field("pageArea", &GalleryMenu::pageArea);
    f.Field("menuTitle", &GalleryMenu::menuTitle, std::string("Gallery"));
}

void GalleryMenu::Awake() {
    if (Button* back = backButton.Get()) back->OnClick().Add(*this, &GalleryMenu::ShowMenu);
    ShowMenu();
}

void GalleryMenu::Update() {
    const Input* input = Context().Find<Input>();
    if (input && input->KeyDown(Key::Back) && !openPage.empty()) ShowMenu();
}

void GalleryMenu::SetPages(std::vector<GalleryEntry> value) {
    ShowMenu();
    Scene& scene = *Object().GetScene();
    Remove(scene, entryObjects);
    pages = std::move(value);
    RectTransform* list = entries.Get();
    const SceneObject* prototype = entryTemplate ? entryTemplate->Root() : nullptr;
    if (!list || !prototype) {
        Log::Error("the gallery menu '", Object().Path(), "' has no ", list ? "entryTemplate" : "entries",
                   ": its ", pages.size(), " pages cannot be listed");
        return;
    }
    for (const GalleryEntry& page : pages) {
        SceneObject& entry = scene.Instantiate(*prototype, &list->GetTransform());
        entry.SetName(page.name);
        SetChildText(entry, "Title", page.title);
        SetChildText(entry, "Summary", page.summary);
        if (Button* button = entry.GetComponentInChildren<Button>()) {
            button->OnClick().Add([this, name = page.name] { Open(name); }, Token());
        }
        entryObjects.emplace_back(&entry);
    }
}

bool GalleryMenu::Open(std::string_view name) {
    const GalleryEntry* page = FindPage(pages, name);
    if (!page) return false;
    ENGINE_ASSERT(page->content, "the gallery page '" + page->name + "' has no template");
    ClosePage();
    Scene& scene = *Object().GetScene();
    for (const SceneObject* root : page->content->Roots()) {
        // UI pieces are laid out in the page area; 3D pieces stand in the scene before the camera.
        Transform* parent = nullptr;
        if (root->GetComponent<RectTransform>()) {
            if (!pageArea) {
                Log::Error("the gallery menu '", Object().Path(), "' has no pageArea: the UI of page '", page->name,
                           "' is left out");
                continue;
            }
            parent = &pageArea->GetTransform();
        }
        pageObjects.emplace_back(&scene.Instantiate(*root, parent));
    }
    openPage = page->name;
    if (SceneObject* list = menu.Get()) list->SetActive(false);
    ShowHeader(page->title, true);
    return true;
}

void GalleryMenu::ShowMenu() {
    ClosePage();
    if (SceneObject* list = menu.Get()) list->SetActive(true);
    ShowHeader(menuTitle, false);
}

void GalleryMenu::ClosePage() {
    Remove(*Object().GetScene(), pageObjects);
    openPage.clear();
}

void GalleryMenu::ShowHeader(const std::string& heading, bool back) {
    if (Text* text = title.Get()) text->SetText(heading);
    if (Button* button = backButton.Get()) button->Object().SetActive(back);
}

}  // namespace Gallery
