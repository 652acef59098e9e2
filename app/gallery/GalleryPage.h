#pragma once
// Marks the root of a gallery page and gives the gallery's menu its entry for
// the page: the title on the entry's button and in the header while the page
// is open, a one-line summary under the title, and the entry's place in the
// menu (lower orders first, equal orders by title).

#include <string>
#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/Fields.h"

namespace Gallery {

class GalleryPage final : public Engine::Component {
public:
    static constexpr std::string_view TypeName = "GalleryPage";
    /// Largest order a page may give.
    static constexpr int MaxOrder = 100'000;

    std::string title;
    std::string summary;
    int order;

    static void Describe(Engine::FieldList<GalleryPage>& f);
};

}  // namespace Gallery
