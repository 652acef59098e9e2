#pragma once
// Process-wide registry of shared assets (sprites, atlases, fonts) by name, so
// that content can name them: a field of type std::shared_ptr<T> is written as
// the asset's name and resolved here when the content loads (null means none).
// T declares `static constexpr std::string_view AssetKind` ("sprite", "font",
// ...), used in error messages. Register assets before loading the content that
// names them.

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/core/Fields.h"

namespace Engine {

template <typename T>
concept UiAsset = requires { T::AssetKind; };

template <UiAsset T>
class AssetRegistry {
public:
    /// Registers `asset` under `name`, replacing what was registered there.
    static void Add(const std::string& name, std::shared_ptr<T> asset) { Assets()[name] = std::move(asset); }
    static void Remove(std::string_view name) {
        auto& assets = Assets();
        if (const auto it = assets.find(name); it != assets.end()) assets.erase(it);
    }
    /// The asset registered under `name`, or nullptr.
    [[nodiscard]] static std::shared_ptr<T> Find(std::string_view name) {
        const auto& assets = Assets();
        const auto it = assets.find(name);
        return it == assets.end() ? nullptr : it->second;
    }
    /// The name `asset` is registered under, or empty.
    static std::string NameOf(const T* asset) {
        for (const auto& [name, registered] : Assets()) {
            if (registered.get() == asset) return name;
        }
        return {};
    }

private:
    static std::map<std::string, std::shared_ptr<T>, std::less<>>& Assets() {
        static std::map<std::string, std::shared_ptr<T>, std::less<>> assets;
        return assets;
    }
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
        std::shared_ptr<T> found = AssetRegistry<T>::Find(name);
        if (!found) c.Fail("no " + std::string(T::AssetKind) + " named '" + name + "'");
        out = std::move(found);
    }
    static Json Save(const std::shared_ptr<T>& v) {
        if (!v) return nullptr;
        return AssetRegistry<T>::NameOf(v.get());
    }
};

}  // namespace Engine
