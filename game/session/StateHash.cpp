/*
 * Feeds the scene's places and then the saved data into one running hash, and prints the result as
 * text. The order of the feeding is part of the result, so changing it changes every hash.
 */
#include "game/session/StateHash.h"

#include <cstdio>

#include "game/session/Fnv1a.h"
#include "game/session/GameSession.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"

namespace Game {

using namespace Engine;

std::uint64_t StateHash(GameSession& session) {
    Fnv1a fnv;
    // The moving bodies and every collider, the static bodies' too.
    const auto addPlaces = [&](const auto& components) {
        // The count goes first, so that a place cannot pass from one list to the next unnoticed.
        fnv.Add(static_cast<std::uint32_t>(components.size()));
        for (const Component* component : components) {
            const Vec3 position = component->GetTransform().Position();
            const Quat rotation = component->GetTransform().Rotation();
            // Floats are hashed by their bytes: even 0.0 and -0.0 give different hashes.
            for (const float value : {position.x, position.y, position.z, rotation.x, rotation.y, rotation.z, rotation.w}) fnv.Add(value);
        }
    };
    addPlaces(session.GetScene().FindObjectsOfType<Rigidbody>(true));
    addPlaces(session.GetScene().FindObjectsOfType<Collider>(true));
    if (const KeyValueStore* store = session.Store()) {
        for (const std::string& key : store->Keys()) {
            fnv.Add(key);
            if (const std::optional<int> number = store->TryGetInt(key)) {
                // A tag before the value, 0 for a number and 1 for text, keeps the two kinds
                // apart.
                fnv.Add(std::uint32_t{0});
                fnv.Add(static_cast<std::uint32_t>(*number));
            } else {
                fnv.Add(std::uint32_t{1});
                fnv.Add(store->GetString(key, ""));
            }
        }
    }
    return fnv.Value();
}

std::string StateHashText(std::uint64_t hash) {
    // 16 digits and the closing null; the format pads small values with zeros.
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash));
    return text;
}

}  // namespace Game
