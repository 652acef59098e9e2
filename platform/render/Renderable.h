#pragma once
// Base of the components that draw in 3D. Each frame the renderer asks every
// active, enabled one for what it draws.

#include "platform/core/Component.h"

namespace Engine {

class DrawList;

class Renderable : public Component {
public:
    /// Adds this frame's copies to `list`. Called once per rendered frame,
    /// after the frame's updates.
    virtual void Collect(DrawList& list) = 0;
};

}  // namespace Engine
