#pragma once
// A tap: the press position, as the position type expresses it.

#include "ai/input/InputController.h"

namespace Sidestep
{
class ITapController
{
public:
    virtual ~ITapController() = default;
    virtual void OnTap(glm::vec3 _Pos) = 0;
};

class TapController : public InputController
{
protected:
    void Awake() override;
    void Update() override;

private:
    ListenerRef<ITapController> m_TapController;
    glm::vec3 m_PosBuffer{0.0f};
};
} // namespace Sidestep
