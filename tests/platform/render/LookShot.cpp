// Draws the scene of LookScene.h offscreen through the renderer and writes it
// as a PNG, for render_screenshot_check to judge the sky, the fog, the
// smoothing of edges and the soft shadow. Needs a display for the GL context (Xvfb does).
//
//   render_look_shot OUT.png

#include <cstdio>

#include "platform/core/Scene.h"
#include "platform/draw/MeshRenderer.h"
#include "platform/draw/RegisterRenderComponents.h"
#include "platform/graphics/PngFile.h"
#include "platform/graphics/Screen.h"
#include "platform/render/Renderer.h"
#include "platform/render/SceneLook.h"
#include "platform/view/Camera.h"
#include "platform/window/Window.h"
#include "tests/platform/render/LookScene.h"

namespace {

using namespace Engine;

Color ColorOf(const LookScene::Colour& c) { return {c.r, c.g, c.b, 1.0f}; }

// The strip runs from `fromZ` to `toZ`: its depth is their difference and its offset their
// midpoint, so 6 to 600 gives a depth of 594 centred at 303. Both strips keep the same base
// colour, so only the pattern tells them apart.
void AddGround(Scene& scene, float fromZ, float toZ, const SurfacePattern& surface) {
    MeshRenderer& ground = *scene.CreateObject("Ground").AddComponent<MeshRenderer>();
    ground.mesh = "Plane";
    ground.size = {400.0f, 1.0f, toZ - fromZ};
    ground.offset = {0.0f, 0.0f, 0.5f * (fromZ + toZ)};
    ground.color = ColorOf(LookScene::Ground);
    // The component takes its pattern by name, so the enum value indexes PatternNames, which must
    // keep the enum's order.
    ground.pattern = PatternNames[static_cast<std::size_t>(surface.kind)];
    ground.patternColor = surface.color;
    ground.patternScale = surface.scale;
    ground.Awake();
}

void Build(Scene& scene) {
    RegisterRenderComponents();
    RegisterComponent<Camera>();

    SceneObject& camera = scene.CreateObject("Main Camera");
    camera.SetTag("MainCamera");
    camera.GetTransform().SetPosition({0.0f, LookScene::CameraHeight, LookScene::CameraZ});
    camera.GetTransform().SetEulerAngles({LookScene::CameraPitch, 0.0f, 0.0f});
    camera.AddComponent<Camera>()->fieldOfView = LookScene::FieldOfView;

    SceneLook& look = *scene.CreateObject("Look").AddComponent<SceneLook>();
    look.skyTop = ColorOf(LookScene::SkyTop);
    look.skyHorizon = ColorOf(LookScene::SkyHorizon);
    look.fogStart = LookScene::FogStart;
    look.fogEnd = LookScene::FogEnd;

    // Starts at Z -16, 10 behind the camera, and meets the striped strip at Z 6. The ring and the
    // shadow at Z 2 therefore lie wholly on plain ground, the one colour their checks compare
    // against.
    AddGround(scene, LookScene::CameraZ - 10.0f, LookScene::PlainEndZ, {});
    AddGround(scene, LookScene::PlainEndZ, 600.0f, {Pattern::Stripes, ColorOf(LookScene::Stripe), 2.0f});

    SceneObject& ringObject = scene.CreateObject("Ring");
    // Lifted 0.02 above the ground's level, so that the two flat surfaces do not share a depth and
    // flicker through each other.
    ringObject.GetTransform().SetPosition({0.0f, 0.02f, LookScene::RingZ});
    MeshRenderer& ring = *ringObject.AddComponent<MeshRenderer>();
    ring.mesh = "Ring";
    ring.size = Vec3(LookScene::RingSize);
    ring.color = ColorOf(LookScene::Ring);
    ring.Awake();

    SceneObject& shadowObject = scene.CreateObject("Shadow");
    // At X -1.9 and 1.6 wide, the shadow spans -2.7 to -1.1, clear of the ring's -0.8 to 0.8, so
    // ShadowIsSoft can scan this row without meeting the ring.
    shadowObject.GetTransform().SetPosition({LookScene::ShadowX, 0.02f, LookScene::RingZ});
    MeshRenderer& shadow = *shadowObject.AddComponent<MeshRenderer>();
    shadow.mesh = "Shadow";
    shadow.size = Vec3(LookScene::RingSize);
    shadow.color = Color(0.0f, 0.0f, 0.0f, LookScene::ShadowOpacity);
    shadow.Awake();
}

}  // namespace

// Returns 2 for a wrong command line, 1 when a step fails and 0 once the picture is written.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUT.png\n", argv[0]);
        return 2;
    }
    // The hidden window is there for the GL context. It is declared before the renderer, so it is
    // destroyed after it.
    WindowSettings settings;
    settings.visible = false;
    auto window = Window::Open(settings);
    if (!window) {
        std::fprintf(stderr, "no GL context: %s\n", window.ErrorText().c_str());
        return 1;
    }
    auto renderer = Renderer::Create();
    if (!renderer) {
        std::fprintf(stderr, "no renderer: %s\n", renderer.ErrorText().c_str());
        return 1;
    }
    // The target, the Screen, the render call and the PNG must share one size, because the checks
    // work out their rows from LookScene's height.
    if (const Result<void> target = renderer.Value()->UseOffscreenTarget(LookScene::Width, LookScene::Height); !target) {
        std::fprintf(stderr, "no offscreen picture: %s\n", target.ErrorText().c_str());
        return 1;
    }
    Screen screen{LookScene::Width, LookScene::Height};
    Scene scene;
    ProvidedService<Screen> provideScreen{scene.Context(), screen};
    Build(scene);
    renderer.Value()->Render(scene, LookScene::Width, LookScene::Height);
    const Result<void> written = WritePng(argv[1], LookScene::Width, LookScene::Height, renderer.Value()->ReadOffscreenPixels());
    if (!written) {
        std::fprintf(stderr, "cannot write %s: %s\n", argv[1], written.ErrorText().c_str());
        return 1;
    }
    return 0;
}
