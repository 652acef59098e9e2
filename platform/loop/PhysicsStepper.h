#pragma once
// What the frame loop needs of a physics world: one fixed step that moves
// bodies, writes their placements back and delivers the buffered contacts.

namespace Engine {

class PhysicsStepper {
public:
    virtual ~PhysicsStepper() = default;
    /// Runs one simulation step of `seconds` and delivers its trigger contacts.
    virtual void Step(float seconds) = 0;
};

}  // namespace Engine
