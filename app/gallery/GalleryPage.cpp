/*
 * Binds the page's title, summary and order to content fields, the order with a declared range.
 */
#include "app/gallery/GalleryPage.h"

namespace Gallery {

void GalleryPage::Describe(Engine::FieldList<GalleryPage>& f) {
    f.Field("title", &GalleryPage::title, std::string());
    f.Field("summary", &GalleryPage::summary, std::string());
    f.Field("order", &GalleryPage::order, 0).Range(0, MaxOrder);
}

}  // namespace Gallery
