/*
 * Gives the tests component types that cover the kinds of field content can fill: numbers with
 * ranges, text, vectors, records in lists, references and templates. Describe ties each field to
 * its key in the content, its default and its range, and a derived type takes these over through
 * Base. Operations offers functions by name, and a Bell's bindings call them once Awake has
 * connected them to its event. Register makes the types known by their TypeName, which content
 * needs before it can use them.
 */
#pragma once
// Small described components shared by the content and copy tests.

#include <string>
#include <vector>

#include "platform/core/EventBinding.h"
#include "platform/core/Operations.h"
#include "platform/core/RefField.h"
#include "platform/core/Scene.h"
#include "platform/core/Template.h"

namespace ContentTest {

struct Wave {
    int count = 0;
    float delay = 0.0f;
    static void Describe(Engine::FieldList<Wave>& f) {
        // The described default is 1, although the member itself starts at 0.
        f.Field("count", &Wave::count, 1);
        f.Field("delay", &Wave::delay, 0.5f).Range(0.0f, 60.0f);
    }
};

class Spawner : public Engine::Component {
public:
    static constexpr std::string_view TypeName = "TestSpawner";
    // These members have no initializers; their starting values come from the defaults in
    // Describe.
    int enemyCount;
    float speed;
    std::string label;
    Engine::Vec3 offset;
    bool loop;
    std::vector<Wave> waves;
    Engine::Ref<Engine::SceneObject> anchor;
    Engine::TemplateRef enemy;
    static void Describe(Engine::FieldList<Spawner>& f) {
        // Both ends belong to the range: 1 and 50 load, 0 and 51 are refused.
        f.Field("enemyCount", &Spawner::enemyCount, 5).Range(1, 50);
        f.Field("speed", &Spawner::speed, 2.5f).Range(0.5f, 10.0f);
        f.Field("label", &Spawner::label, "spawner");
        f.Field("offset", &Spawner::offset, Engine::Vec3(0, 1, 0));
        f.Field("loop", &Spawner::loop);
        f.Field("waves", &Spawner::waves);
        f.Field("anchor", &Spawner::anchor);
        f.Field("enemy", &Spawner::enemy);
    }
};

class Follower : public Engine::Component {
public:
    static constexpr std::string_view TypeName = "TestFollower";
    Engine::Ref<Spawner> spawner;
    Engine::Ref<Engine::SceneObject> target;
    static void Describe(Engine::FieldList<Follower>& f) {
        f.Field("spawner", &Follower::spawner);
        f.Field("target", &Follower::target);
    }
};

// Derived components take over their base's fields.
class FastSpawner : public Spawner {
public:
    static constexpr std::string_view TypeName = "TestFastSpawner";
    float boost;
    static void Describe(Engine::FieldList<FastSpawner>& f) {
        // Brings in the base's fields with their defaults and ranges, so a speed of 11 is refused
        // here as well.
        f.Base<Spawner>();
        f.Field("boost", &FastSpawner::boost, 2.0f);
    }
};

// Content binds a bell's ring to the operations of counters.
class Counter : public Engine::Component {
public:
    static constexpr std::string_view TypeName = "TestCounter";
    int count = 0;
    void Add() { ++count; }
    // A template over the component type, so that a derived type such as TallyCounter can offer
    // the same operations under its own list.
    template <typename T>
    static void Operations(Engine::OperationList<T>& o) {
        o.Operation("Add", &Counter::Add);
        o.Operation("AddTen", [](Counter& c) { c.count += 10; });
    }
};

// Offers the operations of its base.
class TallyCounter : public Counter {
public:
    // Hides the base's name, so that content tells the two types apart.
    static constexpr std::string_view TypeName = "TestTallyCounter";
};

class Bell : public Engine::Component {
public:
    static constexpr std::string_view TypeName = "TestBell";
    Engine::Event<> onRing;
    // Content fills the bindings under the key "onRing"; the event of that name above is the one
    // that code fires.
    Engine::EventBinding ringBindings;
    static void Describe(Engine::FieldList<Bell>& f) { f.Field("onRing", &Bell::ringBindings); }
    // Until this runs the event knows nothing of the bindings, and ringing it would reach only
    // listeners added in code.
    void Awake() override { ringBindings.Connect(onRing); }
};

inline void Register() {
    Engine::RegisterComponent<Spawner>();
    Engine::RegisterComponent<Follower>();
    Engine::RegisterComponent<FastSpawner>();
    Engine::RegisterComponent<Counter>();
    Engine::RegisterComponent<TallyCounter>();
    Engine::RegisterComponent<Bell>();
}

}  // namespace ContentTest
