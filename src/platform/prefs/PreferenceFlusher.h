#pragma once
// Writes the preference store's deferred changes at the end of every frame that has any (unless the
// store holds frame flushes, as it does while a match is played), and once more when the engine goes
// (after the last scene objects wrote what they had).

#include "platform/engine/EngineSystem.h"

namespace Sidestep
{
class PreferenceFlusher final : public EngineSystem
{
public:
    ~PreferenceFlusher() override;
    void EndFrame() override;
};
} // namespace Sidestep
