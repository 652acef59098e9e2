#pragma once
// The shared assets (sprites, atlases, fonts, textures) of one engine context
// by name, so that content can name them: a field of type std::shared_ptr<T>
// is written as the asset's name and resolved in the active context's
// registry when the content loads (null means none). Each context has its
// own registry, so assets one session registers are unknown to another.
//
// T declares `static constexpr std::string_view AssetKind` ("sprite", "font",
// ...), used in error messages. A type with assets every context knows (the
// default font) also declares `static std::shared_ptr<T> Builtin(std::string_view
// name)` and `static std::string BuiltinName(const T*)`, consulted after the
// registry. Register assets before loading the content that names them.

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

#include "platform/core/EngineContext.h"
#include "platform/core/Fields.h"

namespace Engine {

template <typename T>
concept UiAsset = requires { T::AssetKind; };

template <UiAsset T>
class AssetRegistry {
public:
    /// `context`'s registry, made on first use.
    static AssetRegistry& Of(EngineContext& context) { return context.Ensure<AssetRegistry>(); }
    /// The active context's registry, or nullptr when no context is active.
    [[nodiscard]] static AssetRegistry* Active() {
        EngineContext* context = EngineContext::Active();
        return context ? &Of(*context) : nullptr;
    }

    /// Registers `asset` under `name`, replacing what was registered there.
    void Add(const std::string& name, std::shared_ptr<T> asset) { assets[name] = std::move(asset); }
    void Remove(std::string_view name) {
        if (const auto it = assets.find(name); it != assets.end()) assets.erase(it);
    }
    /// The asset registered under `name` (or built in under it), or nullptr.
    [[nodiscard]] std::shared_ptr<T> Find(std::string_view name) const {
        if (const auto it = assets.find(name); it != assets.end()) return it->second;
        if constexpr (requires { T::Builtin(name); }) return T::Builtin(name);
        return nullptr;
    }
    /// The name `asset` is registered (or built in) under, or empty.
    [[nodiscard]] std::string NameOf(const T* asset) const {
        for (const auto& [name, registered] : assets) {
            if (registered.get() == asset) return name;
        }
        if constexpr (requires { T::BuiltinName(asset); }) return T::BuiltinName(asset);
        return {};
    }

private:
    std::map<std::string, std::shared_ptr<T>, std::less<>> assets;
};

template <typename T>
struct FieldCodec<std::shared_ptr<T>, std::enable_if_t<UiAsset<T>>> : TrivialCopy<std::shared_ptr<T>> {
    static void Load(std::shared_ptr<T>& out, const Json& v, LoadContext& c) {
        if (v.is_null()) {
            out.reset();
            return;
        }
        if (!v.is_string()) c.Fail("expected the name of a " + std::string(T::AssetKind) + ", got " + JsonKind(v));
        const std::string name = v.get<std::string>();
        const AssetRegistry<T>* registry = AssetRegistry<T>::Active();
        if (!registry) c.Fail("cannot resolve the " + std::string(T::AssetKind) + " '" + name + "': no engine context is active");
        std::shared_ptr<T> found = registry->Find(name);
        if (!found) c.Fail("no " + std::string(T::AssetKind) + " named '" + name + "'");
        out = std::move(found);
    }
    static Json Save(const std::shared_ptr<T>& v) {
        if (!v) return nullptr;
        const AssetRegistry<T>* registry = AssetRegistry<T>::Active();
        return registry ? registry->NameOf(v.get()) : std::string{};
    }
};

}  // namespace Engine
