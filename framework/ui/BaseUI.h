#pragma once
// The base of a title's screen container: a component on the object that
// carries a UI canvas, which creates one screen from each of its screen
// templates at creation, finds a screen by its class, shows it, and offers
// the back key to the topmost active screen.
//
// Order of life: at creation every screen is copied under the container,
// stretched over it and left active, so each screen's own creation runs in
// the same frame; the deriving title then calls Init() (each screen prepared,
// then hidden) and shows screens with ShowScreen<T>() or their Show().
// Templates are listed from the bottom layer to the top: a later screen lies
// above an earlier one.

#include <map>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "framework/ui/BaseScreen.h"
#include "platform/core/Component.h"
#include "platform/core/Fields.h"
#include "platform/core/Lifetime.h"
#include "platform/core/Template.h"

namespace Engine {
class Canvas;
}

namespace Quorvel::Standard {

class BaseUI : public Engine::Component {
public:
    /// The screen templates, bottom layer first. Each template's root must
    /// carry a component derived from BaseScreen; one that does not is left
    /// out at creation, with an error naming it.
    std::vector<Engine::TemplateRef> screenTemplates;

    /// A deriving container describes its own fields after these: f.Base<BaseUI>().
    static void Describe(Engine::FieldList<BaseUI>& f);

    /// The canvas on the container's own object, captured at creation; nullptr without one.
    [[nodiscard]] Engine::Canvas* Canvas() const;
    /// One screen per accepted template, in template order.
    const std::vector<Engine::Ref<BaseScreen>>& Screens() const { return screens; }

    /// The creation step: creates the screens (see the header). A deriving
    /// container that overrides it calls this first.
    void Awake() override;

    /// Copies the root of `screenTemplate` (which must have one) under the
    /// container and stretches it over the container (RectExtensions::SetFullScreen).
    Engine::SceneObject& InstantiateScreen(const Engine::Template& screenTemplate);
    /// Activates or deactivates the object of every screen.
    void SetScreensActive(bool value);
    /// For every screen in order: its Init(), then its object deactivated.
    void Init();

    /// The screen of class T (by its short class name, T::TypeName); the
    /// later one when two share the class. nullptr, with an error logged,
    /// when the container has none.
    template <typename T>
    [[nodiscard]] T* GetScreen() const {
        static_assert(std::is_base_of_v<BaseScreen, T>, "GetScreen takes a class derived from BaseScreen");
        BaseScreen* found = FindScreen(T::TypeName);
        T* screen = dynamic_cast<T*>(found);
        if (!screen) ReportMissingScreen(T::TypeName, found);
        return screen;
    }
    /// GetScreen<T>(), then that screen's Show(); nothing (but the error) without one.
    template <typename T>
    void ShowScreen() {
        if (T* screen = GetScreen<T>()) screen->Show();
    }

    /// Offers the back key to the last screen, in template order, whose object
    /// is active in the hierarchy; with none active nothing happens.
    virtual void OnClickBackButton();

private:
    BaseScreen* FindScreen(std::string_view className) const;
    void ReportMissingScreen(std::string_view className, const BaseScreen* other) const;
    /// True when template `index` can give a screen; logs why not otherwise.
    bool AcceptsTemplate(std::size_t index) const;

    Engine::Ref<Engine::Canvas> canvas;
    std::vector<Engine::Ref<BaseScreen>> screens;
    std::map<std::string, Engine::Ref<BaseScreen>, std::less<>> screenList;
};

}  // namespace Quorvel::Standard
