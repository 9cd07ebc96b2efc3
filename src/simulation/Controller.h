#pragma once
// What steers one player: once per frame a controller produces the desired direction on the ground
// plane (world x, world z) and announces it. The move system, the dash and the effects listen; none
// of them reads input directly, so a human and an AI runner are driven the same way.

#include "platform/events/Event.h"
#include "platform/scene/Component.h"

#include <glm/vec2.hpp>

namespace Sidestep
{
class Controller : public Component
{
public:
    // Desired direction (world x, world z); not always of unit length.
    Event<glm::vec2> OnDirectionReceived;
    // Pointer position in screen pixels when the pointer went down / up.
    Event<glm::vec2> OnInputDown;
    Event<glm::vec2> OnInputUp;

    // Called once per frame; raises OnDirectionReceived when the controller has a direction.
    virtual void GetInputDirection() = 0;

protected:
    void Update() override { GetInputDirection(); }
};
} // namespace Sidestep
