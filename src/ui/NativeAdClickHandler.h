#pragma once
// On the native advert: a press on it belongs to the host's advert, so it does nothing in the game
// (the card also swallows the tap, so nothing under it is pressed).

#include "platform/scene/Component.h"

#include <glm/vec2.hpp>

namespace Sidestep
{
class NativeAdClickHandler : public Component
{
public:
    void OnPointerDown(glm::vec2) { ++m_Presses; }
    int Presses() const { return m_Presses; }

private:
    int m_Presses = 0; // seen, for tests; nothing acts on it
};
} // namespace Sidestep
