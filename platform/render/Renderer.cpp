/*
 * Takes a frame from the clear to the finished picture: Render picks the target, clears it, draws
 * the sky, then the 3D copies gathered from the scene, then the UI, and last resolves an offscreen
 * picture. Create builds the GL passes that Render uses, and they live with the draw list in one
 * private struct that the header only declares. ReadOffscreenPixels returns what the last Render
 * resolved, so a frame has to be rendered after UseOffscreenTarget before there is a picture to
 * read.
 */
#include "platform/render/Renderer.h"

#include <algorithm>
#include <cmath>

#include "platform/render/gl/Gl.h"

#include "platform/core/Scene.h"
#include "platform/render/DrawList.h"
#include "platform/render/Horizon.h"
#include "platform/render/Renderable.h"
#include "platform/render/SceneLook.h"
#include "platform/render/gl/RenderTarget.h"
#include "platform/render/gl/ScenePass.h"
#include "platform/render/gl/SkyPass.h"
#include "platform/render/gl/UiPass.h"
#include "platform/ui/layout/Canvas.h"
#include "platform/view/Camera.h"

namespace Engine {
namespace {

// Colour the picture is cleared to when the scene has no main camera.
constexpr Vec4 NoCameraColor(0.08f, 0.08f, 0.1f, 1.0f);

Vec3 Rgb(const Color& c) { return {c.r, c.g, c.b}; }

}  // namespace

struct Renderer::Passes {
    std::unique_ptr<Gl::SkyPass> sky;
    std::unique_ptr<Gl::ScenePass> scene;
    std::unique_ptr<Gl::UiPass> ui;
    std::unique_ptr<Gl::RenderTarget> offscreen;
    // Kept from frame to frame; Render clears it before anything is collected.
    DrawList drawList;
};

Result<std::unique_ptr<Renderer>> Renderer::Create() {
    auto passes = std::make_unique<Passes>();
    auto sky = Gl::SkyPass::Create();
    // The first pass that fails ends the creation with its own error; the passes built so far are
    // freed by their owners on the way out.
    if (!sky) return Error{sky.ErrorText()};
    auto scene = Gl::ScenePass::Create();
    if (!scene) return Error{scene.ErrorText()};
    auto ui = Gl::UiPass::Create();
    if (!ui) return Error{ui.ErrorText()};
    passes->sky = std::move(sky.Value());
    passes->scene = std::move(scene.Value());
    passes->ui = std::move(ui.Value());
    return std::unique_ptr<Renderer>(new Renderer(std::move(passes)));
}

Renderer::Renderer(std::unique_ptr<Passes> built) : passes(std::move(built)) {}

// Defaulted here and not in the header, because destroying the unique_ptr needs the complete
// Passes type.
Renderer::~Renderer() = default;

Result<void> Renderer::UseOffscreenTarget(int width, int height) {
    auto target = Gl::RenderTarget::Create(width, height);
    if (!target) return Error{target.ErrorText()};
    // Replaced only after the new target was created, so a failure leaves the earlier target, or
    // the window, in use.
    passes->offscreen = std::move(target.Value());
    return {};
}

void Renderer::Render(Scene& scene, int width, int height) {
    if (passes->offscreen) {
        passes->offscreen->Bind();
        width = passes->offscreen->Width();
        height = passes->offscreen->Height();
    } else {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
    }
    glViewport(0, 0, width, height);
    const Camera* camera = Camera::MainOf(scene.Context());
    const SceneLook* look = camera ? SceneLook::ActiveOf(scene.Context()) : nullptr;
    // With a look, the sky's colour below its horizon: the sky draws only above it.
    const Vec4 clear = look ? Vec4(Rgb(look->skyHorizon), 1.0f) : camera ? camera->backgroundColor : NoCameraColor;
    glClearColor(clear.r, clear.g, clear.b, clear.a);
    // glClear obeys the depth mask: with depth writes left off, the last frame's depths would
    // survive the clear.
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

    DrawList& list = passes->drawList;
    list.Clear();
    if (camera) {
        const Transform& view = camera->GetTransform();
        const Mat4 viewProjection = camera->ProjectionMatrix() * camera->ViewMatrix();
        if (look) passes->sky->Draw(Rgb(look->skyTop), Rgb(look->skyHorizon), HorizonHeight(viewProjection, view.Forward()));
        // Pixels that one unit covers at distance 1 from the eye: a picture 1000 pixels high with
        // a 90 degree field of view gives 500 / tan(45 degrees) = 500.
        const float pixelsPerUnit = static_cast<float>(height) * 0.5f / std::tan(camera->fieldOfView * Deg2Rad * 0.5f);
        list.SetViewpoint(view.Position(), pixelsPerUnit);
        for (Renderable* renderable : scene.FindObjectsOfType<Renderable>()) {
            if (renderable->Enabled()) renderable->Collect(list);
        }
        passes->scene->Draw(list, viewProjection, view.Position(), look ? look->Lighting() : SceneLighting{});
    }
    // Taken outside the camera branch, so a frame without a main camera reports the freshly
    // cleared list.
    lastDrawCount = list.Count();

    passes->ui->Begin(width, height);
    // The UI needs no camera: canvases and overlay are drawn even when the 3D view is skipped.
    for (Canvas* canvas : Canvas::DrawOrder(scene)) passes->ui->Draw(canvas->Rebuild());
    if (overlayShown) passes->ui->Draw(overlay.Build(height));
    passes->ui->EndFrame();
    // Has to come last: Resolve copies the samples as they stand, so anything drawn later would be
    // missing from the picture read back.
    if (passes->offscreen) passes->offscreen->Resolve();
}

std::vector<std::uint8_t> Renderer::ReadOffscreenPixels() const {
    if (!passes->offscreen) return {};
    const int width = passes->offscreen->Width(), height = passes->offscreen->Height();
    const auto rowBytes = static_cast<std::size_t>(width) * 4;
    std::vector<std::uint8_t> bottomUp(rowBytes * static_cast<std::size_t>(height));
    passes->offscreen->BindResolved();
    // Packs rows without padding, which is the layout rowBytes and the copies below count on.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
    // GL reads the bottom row first; pictures are stored top row first.
    std::vector<std::uint8_t> topDown(bottomUp.size());
    for (int y = 0; y < height; ++y) {
        // Row y of the result comes from row height - 1 - y: with 3 rows, row 0 takes row 2, row 1
        // stays and row 2 takes row 0.
        std::copy_n(bottomUp.begin() + static_cast<std::ptrdiff_t>(rowBytes * static_cast<std::size_t>(height - 1 - y)), rowBytes,
                    topDown.begin() + static_cast<std::ptrdiff_t>(rowBytes * static_cast<std::size_t>(y)));
    }
    return topDown;
}

}  // namespace Engine
