#pragma once
// The unit direction from where the pointer last went down or up to where it is now, every frame,
// held or not: at rest it reports the zero vector.

#include "ai/input/InputController.h"

namespace Sidestep
{
class ITouchDirectionController
{
public:
    virtual ~ITouchDirectionController() = default;
    virtual void OnMove(glm::vec2 _Offset) = 0;
};

class TouchDirectionController : public InputController
{
protected:
    void Awake() override;
    void Update() override;

private:
    ListenerRef<ITouchDirectionController> m_Controller;
    glm::vec2 m_StartPosition{0.0f};
};
} // namespace Sidestep
