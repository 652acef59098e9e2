#pragma once
// A multicast callback: listeners are added, removed by the id Add returned,
// and all called in the order added by Invoke.
//
//   ListenerId id = button.OnClick().Add([this] { Close(); }, Token());
//   button.OnClick().Remove(id);
//
// A listener added with an owner token (a scene object's or component's
// Token()) is dropped once that owner is destroyed, so a listener never runs
// on a dead owner. Listeners may add or remove listeners while being invoked:
// added ones first run on the next Invoke, removed ones are skipped at once.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "platform/core/Lifetime.h"

namespace Engine {

using ListenerId = std::uint64_t;

template <typename... Args>
class Event {
public:
    using Listener = std::function<void(Args...)>;

    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    /// Adds `listener`; with `owner` it is dropped when the owner dies. An empty listener is refused (id 0).
    ListenerId Add(Listener listener, LifetimeToken owner = nullptr) {
        if (!listener) return 0;
        const ListenerId id = nextId++;
        entries.push_back(std::make_unique<Entry>(Entry{id, std::move(listener), std::move(owner), true}));
        return id;
    }

    /// Removes the listener with that id; an unknown id does nothing.
    void Remove(ListenerId id) {
        for (auto& entry : entries) {
            if (entry->id == id && entry->live) {
                entry->live = false;
                break;
            }
        }
        Compact();
    }

    void Clear() {
        for (auto& entry : entries) entry->live = false;
        Compact();
    }

    /// Calls every live listener once, in the order added.
    void Invoke(Args... args) {
        InvokeScope scope(*this);
        const std::size_t count = entries.size();
        for (std::size_t i = 0; i < count; ++i) {
            // Entries are held by pointer: a listener that adds more cannot move the one running.
            Entry* entry = entries[i].get();
            if (!entry->live) continue;
            if (entry->owner && !entry->owner->alive) {
                entry->live = false;
                continue;
            }
            entry->listener(args...);
        }
    }

    /// Listeners that would run on the next Invoke (owners still alive).
    std::size_t Count() const {
        std::size_t live = 0;
        for (const auto& entry : entries) {
            if (entry->live && (!entry->owner || entry->owner->alive)) ++live;
        }
        return live;
    }

private:
    struct Entry {
        ListenerId id;
        Listener listener;
        LifetimeToken owner;
        bool live;
    };

    // Entries are erased only when no Invoke is running, so a listener is never
    // destroyed while it executes.
    struct InvokeScope {
        explicit InvokeScope(Event& e) : event(e) { ++event.depth; }
        ~InvokeScope() {
            --event.depth;
            event.Compact();
        }
        Event& event;
    };

    void Compact() {
        if (depth > 0) return;
        std::erase_if(entries, [](const std::unique_ptr<Entry>& e) { return !e->live || (e->owner && !e->owner->alive); });
    }

    std::vector<std::unique_ptr<Entry>> entries;
    ListenerId nextId = 1;
    int depth = 0;
};

}  // namespace Engine
