/*
 * Turns the pointer state in Input into calls on handler components. Update chooses press or
 * release; each runs RaycastAll, takes the topmost hit and climbs its parents to the object with
 * the wanted handler. A press stores its targets in pointer.pressed and clickTarget, and the next
 * release reads and clears them, so an up or click is sent only after a press. Which system reads
 * input is kept per engine context in CurrentEventSystem.
 */
#include "platform/ui/events/EventSystem.h"

#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/input/Input.h"
#include "platform/ui/events/PointerClickHandler.h"
#include "platform/ui/events/PointerDownHandler.h"
#include "platform/ui/events/PointerUpHandler.h"
#include "platform/ui/layout/Canvas.h"
#include "platform/ui/layout/RectTransform.h"
#include "platform/ui/widgets/Graphic.h"

namespace Engine {
namespace {

// The most recently enabled event system of one engine context.
struct CurrentEventSystem {
    Ref<EventSystem> system;
};

template <typename Handler>
bool HasHandler(const SceneObject& object) {
    for (const auto& component : object.Components()) {
        if (dynamic_cast<Handler*>(component.get()) && component->IsActiveAndEnabled()) return true;
    }
    return false;
}

/// The object at or above `start` that handles `Handler`, or nullptr.
template <typename Handler>
SceneObject* FindHandlerObject(SceneObject* start) {
    for (Transform* t = start ? &start->GetTransform() : nullptr; t; t = t->Parent()) {
        if (HasHandler<Handler>(t->Object())) return &t->Object();
    }
    return nullptr;
}

/// Calls every active, enabled `Handler` of `object`. They are collected
/// first, so a handler that adds or removes components does not disturb the walk.
template <typename Handler, typename Call>
void Execute(SceneObject& object, Call&& call) {
    // Held as Refs because a handler may destroy a component collected after it; that Ref then
    // yields null. The enabled check waits until just before each call, so a component disabled by
    // an earlier handler is skipped.
    std::vector<Ref<Component>> handlers;
    for (const auto& component : object.Components()) {
        if (dynamic_cast<Handler*>(component.get())) handlers.emplace_back(component.get());
    }
    for (const Ref<Component>& ref : handlers) {
        Component* component = ref.Get();
        if (component && component->IsActiveAndEnabled()) call(*dynamic_cast<Handler*>(component));
    }
}

}  // namespace

EventSystem* EventSystem::Current() {
    EngineContext* context = EngineContext::Active();
    const CurrentEventSystem* current = context ? context->Find<CurrentEventSystem>() : nullptr;
    return current ? current->system.Get() : nullptr;
}

void EventSystem::OnEnable() { Object().GetScene()->Context().Ensure<CurrentEventSystem>().system = this; }

void EventSystem::OnDisable() {
    Ref<EventSystem>& current = Object().GetScene()->Context().Ensure<CurrentEventSystem>().system;
    // An older system being disabled must not displace a newer one. When the current system goes,
    // no other takes over until one is enabled.
    if (current == this) current.Reset();
}

void EventSystem::Update() {
    EngineContext& context = Object().GetScene()->Context();
    if (context.Ensure<CurrentEventSystem>().system != this) return;
    const Input* input = context.Find<Input>();
    if (!input) {
        if (!reportedNoInput) {
            reportedNoInput = true;
            Log::Warning("event system on '", Object().Path(), "': no input state exists; the UI gets no pointer events");
        }
        return;
    }
    const Vec2& position = input->PointerPosition();
    if (input->PointerDown() && input->PointerUp() && input->PointerHeld()) {
        // Released, then pressed again within the frame.
        ProcessRelease(position);
        ProcessPress(position);
        return;
    }
    // Down and up without held means the press came first, so this order still delivers a click
    // that starts and ends within one frame.
    if (input->PointerDown()) ProcessPress(position);
    if (input->PointerUp()) ProcessRelease(position);
}

void EventSystem::RaycastAll(const Vec2& screenPoint, std::vector<RaycastResult>& results) const {
    results.clear();
    const Scene* scene = Object().GetScene();
    if (!scene) return;
    const std::vector<Canvas*> canvases = Canvas::DrawOrder(*scene);
    // Layout comes first so that the rectangles tested below match the present screen size.
    for (Canvas* canvas : canvases) canvas->RootCanvas()->UpdateLayout();
    // Both loops run against the drawing order. If canvas A draws a1, a2 and then canvas B draws
    // b1, b2, the results come out as b2, b1, a2, a1. CollectItems clears the shared items buffer
    // for each canvas.
    for (auto canvas = canvases.rbegin(); canvas != canvases.rend(); ++canvas) {
        (*canvas)->CollectItems(items);
        for (auto item = items.rbegin(); item != items.rend(); ++item) {
            Graphic* graphic = item->graphic;
            if (!graphic->RaycastTarget() || !item->blocksRaycasts) continue;
            RectTransform* rect = graphic->GetRectTransform();
            if (!rect || !rect->ContainsScreenPoint(screenPoint)) continue;
            results.push_back({&graphic->Object(), graphic, *canvas, screenPoint});
        }
    }
}

void EventSystem::ProcessPress(const Vec2& screenPoint) {
    RaycastAll(screenPoint, hits);
    SceneObject* hit = hits.empty() ? nullptr : hits.front().object;
    SceneObject* downTarget = FindHandlerObject<PointerDownHandler>(hit);
    SceneObject* clickObject = FindHandlerObject<PointerClickHandler>(hit);
    pointer.position = screenPoint;
    pointer.pressPosition = screenPoint;
    pointer.hit = hit;
    // The two targets can differ: with a down handler on a child of a clickable object, the child
    // holds the press while the parent stays the click target.
    pointer.pressed = downTarget ? downTarget : clickObject;
    clickTarget = clickObject;
    if (downTarget) Execute<PointerDownHandler>(*downTarget, [this](PointerDownHandler& h) { h.OnPointerDown(pointer); });
}

void EventSystem::ProcessRelease(const Vec2& screenPoint) {
    RaycastAll(screenPoint, hits);
    SceneObject* hit = hits.empty() ? nullptr : hits.front().object;
    pointer.position = screenPoint;
    pointer.hit = hit;
    if (SceneObject* pressed = pointer.pressed.Get()) {
        Execute<PointerUpHandler>(*pressed, [this](PointerUpHandler& h) { h.OnPointerUp(pointer); });
    }
    SceneObject* clickObject = FindHandlerObject<PointerClickHandler>(hit);
    // Handler objects are compared, not hits, so going down on one child of a button and up on
    // another still clicks. The null check keeps a release over nothing from matching an empty
    // target.
    if (clickObject && clickObject == clickTarget.Get()) {
        Execute<PointerClickHandler>(*clickObject, [this](PointerClickHandler& h) { h.OnPointerClick(pointer); });
    }
    // Cleared after the calls, so up and click handlers can still read which object was pressed.
    pointer.pressed.Reset();
    clickTarget.Reset();
}

}  // namespace Engine
