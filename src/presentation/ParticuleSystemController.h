#pragma once
// Plays every particle effect under its object at once (the rank-up celebration).

#include "platform/scene/Component.h"
#include "platform/scene/Object.h"

#include <vector>

namespace Sidestep
{
class ParticleSystem;

class ParticuleSystemController : public Component
{
public:
    void Play();
    size_t Count() const { return m_Particules.size(); }

protected:
    void Awake() override;

private:
    std::vector<Ref<ParticleSystem>> m_Particules;
};
} // namespace Sidestep
