#pragma once
// A model of the result screens or the shop: its looks and the celebration it plays (the same object).

namespace Sidestep
{
class Celebration;
class PlayerSkinController;

struct Puppet
{
    Sidestep::PlayerSkinController* SkinController = nullptr;
    Sidestep::Celebration* Celebration = nullptr;
};
} // namespace Sidestep
