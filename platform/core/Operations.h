#pragma once
// Named operations: what content may bind an event to. Each component type
// lists the parameterless operations it offers, next to its field description:
//
//   static void Operations(OperationList<Dialog>& o) {
//       o.Operation("Close", &Dialog::Close);
//       o.Operation("OpenWide", [](Dialog& d) { d.Open(true); });
//   }
//
// A base class offers its operations to every derived type by making the list
// a template, and a derived type that adds its own calls the base's first:
//
//   template <typename T> static void Operations(OperationList<T>& o) { o.Operation("Play", &Clip::Play); }
//   static void Operations(OperationList<LoopClip>& o) { Clip::Operations(o); o.Operation("Stop", &LoopClip::Stop); }
//
// An event bound in content (see EventBinding.h) names the target object, the
// target's component type and one of these names; the loader refuses a name
// the type does not list.

#include <functional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace Engine {

class Component;

/// One named operation, type-erased over the component it runs on.
struct OperationInfo {
    std::string name;
    std::function<void(Component& target)> run;
};

template <typename T>
class OperationList {
public:
    /// Offers `operation` under `name`: a parameterless method of T (or of a
    /// base), or a function of a T, for operations whose arguments are fixed here.
    template <typename F>
        requires std::is_invocable_v<const F&, T&>
    void Operation(std::string name, F operation) {
        operations.push_back({std::move(name), [operation = std::move(operation)](Component& target) {
                                  std::invoke(operation, static_cast<T&>(target));
                              }});
    }

    std::vector<OperationInfo> Take() { return std::move(operations); }

private:
    std::vector<OperationInfo> operations;
};

template <typename T>
concept HasOperations = requires(OperationList<T>& list) { T::Operations(list); };

/// The operations that type T offers.
template <HasOperations T>
std::vector<OperationInfo> OperationsOf() {
    OperationList<T> list;
    T::Operations(list);
    return list.Take();
}

}  // namespace Engine
