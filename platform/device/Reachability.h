#pragma once
// How the device reaches the network, in the phone's terms. A desktop answers
// NotReachable or ViaLocalAreaNetwork; ViaCarrierNetwork is mobile data.

namespace Engine {

enum class Reachability { NotReachable, ViaCarrierNetwork, ViaLocalAreaNetwork };

}  // namespace Engine
