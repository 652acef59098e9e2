#pragma once
// A multicast event: listeners are added, removed by the id Add returned, and
// all called by Invoke.
//
//   ListenerId id = button.OnClick().Add(*this, &Dialog::Close);  // dropped once this component dies
//   button.OnClick().Add([this] { Close(); }, Token());            // the same with a function and its owner
//   button.OnClick().Remove(id);
//
// Each listener is a Callback (see Callback.h): a listener bound to a method of
// a scene object or component, or added with an owner token, is skipped and
// dropped once that target or owner is destroyed, silently, so a listener never
// runs on a dead owner.
//
// Call order: Invoke calls every listener once, in the order added, on the
// calling thread. Listeners may add or remove listeners (themselves included)
// or clear the event while it is invoked: added ones first run on the next
// Invoke, removed ones are skipped at once. Entries are erased only once no
// Invoke is running.

#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/core/Callback.h"
#include "platform/core/Lifetime.h"

namespace Engine {

using ListenerId = std::uint64_t;

template <typename... Args>
class Event {
public:
    using Listener = Callback<Args...>;

    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    /// Adds `listener`. An empty listener is refused (id 0).
    ListenerId Add(Listener listener) {
        if (listener.Empty()) return 0;
        const ListenerId id = nextId++;
        entries.push_back(Entry{id, std::move(listener), true});
        return id;
    }
    /// Adds `function`, dropped when `owner` dies.
    template <typename F>
        requires std::is_invocable_v<F&, Args...>
    ListenerId Add(F&& function, LifetimeToken owner) {
        return Add(Listener(std::forward<F>(function), std::move(owner)));
    }
    /// Adds `method` of `target`, dropped when the target dies (see Callback::Bind).
    template <typename T, typename Method>
        requires std::is_member_function_pointer_v<Method>
    ListenerId Add(T& target, Method method) {
        return Add(Listener::Bind(target, method));
    }

    /// Removes the listener with that id; an unknown id does nothing.
    void Remove(ListenerId id) {
        for (Entry& entry : entries) {
            if (entry.id == id && entry.live) {
                entry.live = false;
                break;
            }
        }
        Compact();
    }

    void Clear() {
        for (Entry& entry : entries) entry.live = false;
        Compact();
    }

    /// Calls every live listener once, in the order added.
    void Invoke(Args... args) {
        if (entries.empty()) return;
        InvokeScope scope(*this);
        const std::size_t count = entries.size();
        for (std::size_t i = 0; i < count; ++i) {
            if (!entries[i].live) continue;
            if (!entries[i].listener) {
                entries[i].live = false;
                continue;
            }
            // A listener that adds more may move the entries while it runs;
            // Callback::Invoke does not touch its callback after the call.
            entries[i].listener.Invoke(args...);
        }
    }

    /// Listeners that would run on the next Invoke (targets and owners still alive).
    std::size_t Count() const {
        std::size_t live = 0;
        for (const Entry& entry : entries) {
            if (entry.live && entry.listener) ++live;
        }
        return live;
    }

private:
    struct Entry {
        ListenerId id;
        Listener listener;
        bool live;
    };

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
        std::erase_if(entries, [](const Entry& e) { return !e.live || !e.listener; });
    }

    std::vector<Entry> entries;
    ListenerId nextId = 1;
    int depth = 0;
};

}  // namespace Engine
