/*
 * Owns the scene's objects and runs component callbacks through creation, activation, the frame
 * phases and removal. New trees are linked and registered first; OnActiveChanged then sets the
 * flags and leads to Awake, OnEnable and a place in the Start queue. Destroy only marks and
 * queues, and EndFrame carries out the removals, applies a pending load and compacts. Until then
 * removed entries stay null in the object and phase lists, so stored slots hold. Creation,
 * activation, immediate removal and loading make the scene's context active while they run.
 */
#include "platform/core/Scene.h"

#include <algorithm>
#include <exception>

#include "platform/core/Assert.h"
#include "platform/core/Log.h"

namespace Engine {
namespace {

// A callback that throws is logged and skipped; it never takes the frame down.
template <typename F>
void Guarded(Component& component, const char* callback, F&& call) {
    try {
        call();
    } catch (const std::exception& e) {
        Log::Error(component.Type().Name(), ".", callback, " on '", component.Object().Path(), "' threw: ", e.what());
    } catch (...) {
        Log::Error(component.Type().Name(), ".", callback, " on '", component.Object().Path(), "' threw");
    }
}

void CollectPreOrder(SceneObject& object, std::vector<SceneObject*>& out) {
    out.push_back(&object);
    for (Transform* child : object.GetTransform().Children()) CollectPreOrder(child->Object(), out);
}

// Children come before their parent, so OnDestroy runs from the leaves up.
void CollectPostOrder(SceneObject& object, std::vector<SceneObject*>& out) {
    for (Transform* child : object.GetTransform().Children()) CollectPostOrder(child->Object(), out);
    out.push_back(&object);
}

// Closes the null gaps in place, keeps the order and rewrites the slots of the components that
// stay: in a list of three with a null in the middle, the last one's slot goes from 2 to 1.
template <typename List>
void CompactList(List& list, std::ptrdiff_t Component::*slot) {
    std::size_t kept = 0;
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (Component* c = list[i]) {
            c->*slot = static_cast<std::ptrdiff_t>(kept);
            list[kept++] = c;
        }
    }
    list.resize(kept);
}

}  // namespace

// The raw pointer is read from ownContext, so ownContext has to be declared before context in the
// class.
Scene::Scene() : ownContext(std::make_unique<EngineContext>()), context(ownContext.get()) {
    context->Provide<Scene>(this);
}

// The caller keeps ownership of the context, which must outlive the scene because the destructor
// still uses it.
Scene::Scene(EngineContext& context) : context(&context) {
    ENGINE_ASSERT(context.Find<Scene>() == nullptr, "an engine context holds one scene");
    context.Provide<Scene>(this);
}

Scene::~Scene() {
    {
        // The context stays active until all objects are gone, and the scene is withdrawn only
        // afterwards, so OnDestroy callbacks can still find it through Current().
        ActiveContext active(*context);
        for (SceneObject* root : Roots()) RemoveNow(*root);
        objects.clear();
    }
    context->Withdraw<Scene>(this);
}

Scene* Scene::Current() {
    // Null when no context is active or the active one has no scene.
    const EngineContext* active = EngineContext::Active();
    return active ? active->Find<Scene>() : nullptr;
}

// Creation ---------------------------------------------------------------------

SceneObject& Scene::NewObject(std::string name) {
    objects.push_back(std::make_unique<SceneObject>(std::move(name), this));
    SceneObject& object = *objects.back();
    // Lets RemoveNow clear the owning entry without a search; Compact updates it when objects
    // move.
    object.sceneSlot = objects.size() - 1;
    ++liveObjects;
    return object;
}

SceneObject& Scene::CreateObject(std::string name, Transform* parent) {
    SceneObject& object = NewObject(std::move(name));
    // Starts as inactive so that OnActiveChanged sees a difference and activates the object; under
    // an inactive parent it simply stays false.
    object.activeInHierarchy = false;
    if (parent) {
        object.transform.parent = parent;
        parent->children.push_back(&object.transform);
        object.transform.MarkWorldStale();
    }
    OnActiveChanged(object);
    return object;
}

// Copies structure, flags and local transforms and creates fresh components, without calling Awake
// or OnEnable. Field values wait for FinishCopies, because a reference may point at an object that
// is copied later.
SceneObject& Scene::CopyTree(const SceneObject& original, CopyContext& context) {
    SceneObject& copy = NewObject(original.name);
    copy.tag = original.tag;
    copy.layer = original.layer;
    copy.activeSelf = original.activeSelf;
    copy.activeInHierarchy = false;
    copy.transform.localPosition = original.transform.localPosition;
    copy.transform.localRotation = original.transform.localRotation;
    copy.transform.localScale = original.transform.localScale;
    context.objects[&original] = &copy;
    for (const auto& component : original.components) {
        if (component->destroying) continue;
        std::unique_ptr<Component> made = component->Type().Create();
        made->owner = &copy;
        made->enabled = component->enabled;
        // FinishCopies walks these pairs to fill in the fields of the copies.
        context.components[component.get()] = made.get();
        copy.components.push_back(std::move(made));
    }
    for (const Transform* child : original.transform.children) {
        SceneObject& childCopy = CopyTree(child->Object(), context);
        childCopy.transform.parent = &copy.transform;
        copy.transform.children.push_back(&childCopy.transform);
    }
    return copy;
}

SceneObject& Scene::Instantiate(const SceneObject& original, Transform* parent) {
    return InstantiateTree(original, parent, nullptr, nullptr);
}

SceneObject& Scene::Instantiate(const SceneObject& original, const Vec3& position, const Quat& rotation, Transform* parent) {
    return InstantiateTree(original, parent, &position, &rotation);
}

SceneObject& Scene::InstantiateTree(const SceneObject& original, Transform* parent, const Vec3* position,
                                    const Quat* rotation) {
    // Has to come first: the CopyContext declared next hides the member of the same name.
    ActiveContext activeContext(*context);
    CopyContext context;
    SceneObject& copy = CopyTree(original, context);
    // Linked before FinishCopies, because activation depends on the parent's state and Awake may
    // read the hierarchy.
    if (parent) {
        copy.transform.parent = parent;
        parent->children.push_back(&copy.transform);
        copy.transform.MarkWorldStale();
    }
    // Placement is set before activation so that Awake sees the final position.
    if (position && rotation) copy.transform.SetPositionAndRotation(*position, *rotation);
    FinishCopies({&copy}, context);
    return copy;
}

// Works in three passes: copy all fields, register all components, then activate the roots. An
// Awake in one root can therefore already follow its references into another root.
void Scene::FinishCopies(const std::vector<SceneObject*>& roots, const CopyContext& context) {
    for (const auto& [source, target] : context.components) {
        CopyFields(source->Type().Fields(), source->Type().FieldTarget(*source), target->Type().FieldTarget(*target), context);
    }
    for (SceneObject* root : roots) {
        std::vector<SceneObject*> created;
        CollectPreOrder(*root, created);
        for (SceneObject* object : created) {
            for (const auto& component : object->components) Register(*component);
        }
    }
    // Callbacks of one root may destroy a later one, so the roots are held as Refs and tested
    // before use.
    std::vector<Ref<SceneObject>> alive(roots.begin(), roots.end());
    for (const Ref<SceneObject>& root : alive) {
        if (SceneObject* object = root.Get()) OnActiveChanged(*object);
    }
}

SceneObject& Scene::Instantiate(const Template& source, const Vec3& position, const Quat& rotation, Transform* parent) {
    ENGINE_ASSERT(source.Root() != nullptr, "template '" + source.Name() + "' has no object");
    return Instantiate(*source.Root(), position, rotation, parent);
}

// Activation --------------------------------------------------------------------

void Scene::OnActiveChanged(SceneObject& object) {
    ActiveContext activeContext(*context);
    const Transform* parent = object.transform.parent;
    const bool parentActive = !parent || parent->Object().activeInHierarchy;
    // An object with activeSelf set under an inactive parent comes out as false here; if it was
    // inactive before, nothing is called.
    const bool active = parentActive && object.activeSelf && !object.destroying;
    if (active == object.activeInHierarchy) return;
    if (active) {
        Activate(object);
    } else {
        Deactivate(object);
    }
}

void Scene::Activate(SceneObject& root) {
    // Set the flags of the whole subtree first, so callbacks see a consistent
    // hierarchy; then run the callbacks, re-checking in case one deactivates.
    std::vector<Ref<SceneObject>> activated;
    std::vector<SceneObject*> stack{&root};
    while (!stack.empty()) {
        SceneObject* object = stack.back();
        stack.pop_back();
        object->activeInHierarchy = true;
        activated.emplace_back(object);
        const auto& children = object->transform.children;
        // Pushed in reverse so that the first child is popped first, which gives activated the
        // same parent-first order as CollectPreOrder.
        for (auto it = children.rbegin(); it != children.rend(); ++it) {
            SceneObject& child = (*it)->Object();
            // A child that is switched off itself ends the walk here, so its whole subtree stays
            // inactive.
            if (child.activeSelf && !child.destroying) stack.push_back(&child);
        }
    }
    // On each object the components that awake first go before the others.
    for (const Ref<SceneObject>& ref : activated) {
        for (const bool first : {true, false}) {
            SceneObject* object = ref.Get();
            // The size is read again on each turn because a callback may add components. The
            // awakened and enableCalled flags keep a repeated visit from calling anything twice.
            for (std::size_t i = 0; object && i < object->components.size(); ++i) {
                if (!object->activeInHierarchy) break;
                Component& component = *object->components[i];
                if (!component.destroying && component.Type().AwakesFirst() == first) AwakeAndEnable(component);
                // The callback may have removed the object, so it is looked up again before the
                // loop touches it.
                object = ref.Get();
            }
        }
    }
}

void Scene::Deactivate(SceneObject& root) {
    std::vector<SceneObject*> subtree;
    CollectPreOrder(root, subtree);
    std::vector<Ref<SceneObject>> deactivated;
    for (SceneObject* object : subtree) {
        // Branches that were already inactive had their OnDisable calls earlier.
        if (!object->activeInHierarchy) continue;
        object->activeInHierarchy = false;
        deactivated.emplace_back(object);
    }
    for (const Ref<SceneObject>& ref : deactivated) {
        SceneObject* object = ref.Get();
        for (std::size_t i = 0; object && i < object->components.size(); ++i) {
            Component& component = *object->components[i];
            // Done for disabled components too, because starting a routine asks only for an active
            // object.
            component.StopAllRoutines();
            if (component.enableCalled) {
                // Cleared before the call, so a callback that changes activation again cannot
                // bring a second OnDisable.
                component.enableCalled = false;
                Guarded(component, "OnDisable", [&] { component.OnDisable(); });
            }
            object = ref.Get();
        }
    }
}

// Takes a component through Awake, OnEnable and into the Start queue, skipping the steps already
// done. Its state is checked again after each callback, which may have destroyed, deactivated or
// disabled it.
void Scene::AwakeAndEnable(Component& component) {
    Ref<Component> alive(&component);
    if (!component.awakened) {
        component.awakened = true;
        Guarded(component, "Awake", [&] { component.Awake(); });
    }
    if (!alive || component.destroying || !component.owner->activeInHierarchy) return;
    if (component.enabled && !component.enableCalled) {
        component.enableCalled = true;
        Guarded(component, "OnEnable", [&] { component.OnEnable(); });
    }
    // A component disabled and enabled again before RunStart is still queued only once, because
    // startQueued remains set.
    if (alive && component.enableCalled && !component.started && !component.startQueued) {
        component.startQueued = true;
        startList.push_back(&component);
    }
}

void Scene::OnComponentAdded(Component& component) {
    ActiveContext activeContext(*context);
    Register(component);
    if (component.owner->activeInHierarchy) AwakeAndEnable(component);
}

void Scene::OnEnabledChanged(Component& component) {
    // On an inactive object only the flag changes; the next activation reads it.
    if (!component.owner->activeInHierarchy || component.destroying) return;
    ActiveContext activeContext(*context);
    if (component.enabled) {
        AwakeAndEnable(component);
    } else if (component.enableCalled) {
        component.enableCalled = false;
        Guarded(component, "OnDisable", [&] { component.OnDisable(); });
    }
}

// Enters the component in the lists of the phases its type has, active or not, since the phase
// loops check started and enableCalled themselves. The stored slots let Unregister clear the
// entries without a search.
void Scene::Register(Component& component) {
    const ComponentType& type = component.Type();
    if (type.HasUpdate()) {
        component.updateSlot = static_cast<std::ptrdiff_t>(updateList.size());
        updateList.push_back(&component);
    }
    if (type.HasLateUpdate()) {
        component.lateSlot = static_cast<std::ptrdiff_t>(lateList.size());
        lateList.push_back(&component);
    }
    if (type.HasFixedUpdate()) {
        component.fixedSlot = static_cast<std::ptrdiff_t>(fixedList.size());
        fixedList.push_back(&component);
    }
}

// Entries are set to null, not erased, because a phase loop may be walking the list; Compact
// closes the gaps later.
void Scene::Unregister(Component& component) {
    if (component.updateSlot >= 0) updateList[static_cast<std::size_t>(component.updateSlot)] = nullptr;
    if (component.lateSlot >= 0) lateList[static_cast<std::size_t>(component.lateSlot)] = nullptr;
    if (component.fixedSlot >= 0) fixedList[static_cast<std::size_t>(component.fixedSlot)] = nullptr;
    // Components store no slot for the Start queue, so it is searched.
    for (Component*& queued : startList) {
        if (queued == &component) queued = nullptr;
    }
    component.updateSlot = component.lateSlot = component.fixedSlot = -1;
    needsCompaction = true;
}

// Destruction ---------------------------------------------------------------------

void Scene::Destroy(SceneObject& object) {
    // A second call, or one for a child of a tree already marked, queues nothing more.
    if (object.destroying || object.scene != this) return;
    std::vector<SceneObject*> subtree;
    CollectPreOrder(object, subtree);
    // The whole subtree is marked now, so Find no longer returns it, but only its root is queued,
    // as RemoveNow takes the descendants along.
    for (SceneObject* o : subtree) o->destroying = true;
    destroyQueue.emplace_back(&object);
}

void Scene::Destroy(Component& component) {
    if (component.destroying) return;
    // The component keeps getting its phase callbacks until EndFrame, as those loops do not look
    // at destroying.
    component.destroying = true;
    componentDestroyQueue.emplace_back(&component);
}

void Scene::DestroyImmediate(SceneObject& object) {
    if (object.scene != this) return;
    ActiveContext activeContext(*context);
    RemoveNow(object);
}

// Removes a tree in stages: mark, deactivate, call OnDestroy, unlink, free. No object of the tree
// is freed here before all these callbacks have run, so an OnDestroy can still reach the other
// objects.
void Scene::RemoveNow(SceneObject& object) {
    Ref<SceneObject> alive(&object);
    std::vector<SceneObject*> subtree;
    CollectPreOrder(object, subtree);
    // With the mark set, OnActiveChanged cannot activate these objects again while the callbacks
    // run.
    for (SceneObject* o : subtree) o->destroying = true;
    if (object.activeInHierarchy) Deactivate(object);
    // An OnDisable may already have removed the object through DestroyImmediate.
    if (!alive) return;

    std::vector<SceneObject*> postOrder;
    CollectPostOrder(object, postOrder);
    for (SceneObject* o : postOrder) {
        for (const auto& component : o->components) {
            component->StopAllRoutines();
            // A component that never got Awake gets no OnDestroy. Clearing the flag before the
            // call keeps it to one call even if the callback leads back here.
            if (component->awakened) {
                component->awakened = false;
                Guarded(*component, "OnDestroy", [&] { component->OnDestroy(); });
            }
        }
    }
    if (!alive) return;

    // Children may have been re-parented by OnDestroy: collect afresh.
    postOrder.clear();
    CollectPostOrder(object, postOrder);
    // The parent survives, so its child list must not keep a pointer to a transform about to be
    // freed.
    if (Transform* parent = object.transform.parent) {
        std::erase(parent->children, &object.transform);
        object.transform.parent = nullptr;
        object.transform.MarkWorldStale();
    }
    for (SceneObject* o : postOrder) {
        for (const auto& component : o->components) Unregister(*component);
        // Cleared while the object still exists, so it is already false when the destructors of
        // its components run.
        o->lifetime->alive = false;
        const std::size_t slot = o->sceneSlot;
        --liveObjects;
        // The entry is emptied, not erased, so the slots of the other objects stay right until
        // Compact.
        objects[slot].reset();
    }
    needsCompaction = true;
}

void Scene::RemoveComponentNow(Component& component) {
    SceneObject& object = *component.owner;
    component.StopAllRoutines();
    if (component.enableCalled) {
        component.enableCalled = false;
        Guarded(component, "OnDisable", [&] { component.OnDisable(); });
    }
    if (component.awakened) {
        component.awakened = false;
        Guarded(component, "OnDestroy", [&] { component.OnDestroy(); });
    }
    Unregister(component);
    auto& list = object.components;
    // Searched only after the callbacks, which may have changed the list. Erasing frees the
    // component, so nothing may use it afterwards.
    const auto it = std::find_if(list.begin(), list.end(), [&](const auto& c) { return c.get() == &component; });
    if (it != list.end()) list.erase(it);
}

// Scene loading ---------------------------------------------------------------------

void Scene::KeepAcrossLoads(SceneObject& object) { object.transform.Root().Object().keepAcrossLoads = true; }

void Scene::LoadScene(TemplateRef scene) {
    // Overwrites a request still pending, so the last scene asked for in a frame is the one
    // loaded.
    pendingScene = std::move(scene);
    loadPending = true;
    // During a frame the load waits for EndFrame, because the caller may be a callback of an
    // object that the load removes.
    if (!inFrame) ApplyLoad();
}

// A null scene still counts as a pending load: ApplyLoad removes the old objects and creates none.
void Scene::UnloadScene() { LoadScene(nullptr); }

void Scene::ApplyLoad() {
    ActiveContext activeContext(*context);
    // The request is taken out first, so a LoadScene made by a callback below is not wiped out by
    // this one.
    loadPending = false;
    TemplateRef scene = std::move(pendingScene);
    pendingScene.reset();
    for (SceneObject* root : Roots()) {
        if (!root->keepAcrossLoads) RemoveNow(*root);
    }
    if (scene) {
        // One copy context for all roots, so references between them point into the loaded scene.
        CopyContext context;
        std::vector<SceneObject*> copies;
        for (const SceneObject* root : scene->Roots()) copies.push_back(&CopyTree(*root, context));
        FinishCopies(copies, context);
    }
    Compact();
}

// Lookup ------------------------------------------------------------------------------

SceneObject* Scene::Find(std::string_view nameOrPath) const {
    const std::size_t slash = nameOrPath.find('/');
    // Without a slash this is the whole name. For "World/Anchor" it is "World", and "Anchor" is
    // looked up below that object.
    const std::string_view first = nameOrPath.substr(0, slash);
    for (const auto& object : objects) {
        if (!object || object->destroying || !object->activeInHierarchy || object->name != first) continue;
        if (slash == std::string_view::npos) return object.get();
        // A path has to start at a root, while a plain name matches at any depth. If this root
        // lacks the rest of the path, later roots of the same name are tried.
        if (object->transform.parent) continue;
        Transform* found = object->transform.Find(nameOrPath.substr(slash + 1));
        if (found && found->Object().activeInHierarchy) return &found->Object();
    }
    return nullptr;
}

std::vector<SceneObject*> Scene::Roots() const {
    std::vector<SceneObject*> roots;
    for (const auto& object : objects) {
        // Removed objects leave null entries until Compact, hence the first test.
        if (object && !object->transform.parent) roots.push_back(object.get());
    }
    return roots;
}

// Frame phases ----------------------------------------------------------------------

void Scene::RunFixedUpdate() {
    // The count is fixed at the start, so components registered during the phase wait for the next
    // pass; indexing stays valid if the vector grows.
    for (std::size_t i = 0, n = fixedList.size(); i < n; ++i) {
        Component* c = fixedList[i];
        // No FixedUpdate comes before Start or while the component is disabled.
        if (c && c->started && c->enableCalled) Guarded(*c, "FixedUpdate", [c] { c->FixedUpdate(); });
    }
}

void Scene::RunStart() {
    std::vector<Component*> batch;
    // Components that a Start callback activates go into the emptied list and get their Start in
    // the next call.
    batch.swap(startList);
    for (Component* c : batch) {
        if (!c) continue;
        c->startQueued = false;
        // Disabled since it was queued: it stays unstarted, and AwakeAndEnable queues it again
        // when it is next enabled.
        if (c->started || !c->enableCalled) continue;
        c->started = true;
        Guarded(*c, "Start", [c] { c->Start(); });
    }
}

void Scene::RunUpdate() {
    for (std::size_t i = 0, n = updateList.size(); i < n; ++i) {
        Component* c = updateList[i];
        if (c && c->started && c->enableCalled) Guarded(*c, "Update", [c] { c->Update(); });
    }
}

void Scene::RunLateUpdate() {
    for (std::size_t i = 0, n = lateList.size(); i < n; ++i) {
        Component* c = lateList[i];
        if (c && c->started && c->enableCalled) Guarded(*c, "LateUpdate", [c] { c->LateUpdate(); });
    }
}

void Scene::EndFrame() {
    // Destruction callbacks may destroy more; loop until nothing is queued.
    while (!destroyQueue.empty() || !componentDestroyQueue.empty()) {
        std::vector<Ref<SceneObject>> objectBatch;
        objectBatch.swap(destroyQueue);
        for (const Ref<SceneObject>& ref : objectBatch) {
            // The object may be gone already, for instance through DestroyImmediate, and its Ref
            // then gives null.
            if (SceneObject* object = ref.Get()) RemoveNow(*object);
        }
        std::vector<Ref<Component>> componentBatch;
        componentBatch.swap(componentDestroyQueue);
        for (const Ref<Component>& ref : componentBatch) {
            // Objects were removed first, so a component that went with its object gives null here
            // and is not handled twice.
            if (Component* component = ref.Get()) RemoveComponentNow(*component);
        }
    }
    if (loadPending) ApplyLoad();
    Compact();
    // Cleared last, so a LoadScene from a callback above is held for a later frame end instead of
    // running in the middle of this one.
    inFrame = false;
}

// Moves entries and changes slots, so it must not run while a phase loop walks these lists.
void Scene::Compact() {
    if (!needsCompaction) return;
    needsCompaction = false;
    CompactList(updateList, &Component::updateSlot);
    CompactList(lateList, &Component::lateSlot);
    CompactList(fixedList, &Component::fixedSlot);
    std::erase(startList, nullptr);
    std::size_t kept = 0;
    for (std::size_t i = 0; i < objects.size(); ++i) {
        if (objects[i]) {
            objects[i]->sceneSlot = kept;
            // Before the first gap, kept equals i and the pointer is moved onto itself, which
            // unique_ptr handles by releasing and taking back the same object.
            objects[kept++] = std::move(objects[i]);
        }
    }
    objects.resize(kept);
}

}  // namespace Engine
