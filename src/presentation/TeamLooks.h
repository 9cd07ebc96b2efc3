#pragma once
// The materials a body wears for a team material: the material itself on jersey and helmet, and the
// team's dark colour on its stripes and bands. A catalogue colour's dark colour is its record's; any
// other material gets a darkened copy. Shared per material, so every player of a team draws alike.

#include <memory>

namespace Sidestep
{
class Material;
struct BodyLook;

class TeamLooks
{
public:
    static std::shared_ptr<Material> AccentOf(const std::shared_ptr<Material>& _TeamMaterial);
    static BodyLook LookOf(const std::shared_ptr<Material>& _TeamMaterial);
    // What a body wears before any team colour reaches it.
    static const std::shared_ptr<Material>& Neutral();
};
} // namespace Sidestep
