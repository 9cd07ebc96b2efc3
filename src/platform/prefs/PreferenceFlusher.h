#pragma once
// Writes the preference store's deferred changes at the end of every frame, and once more when the
// engine goes (after the last scene objects wrote what they had).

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
