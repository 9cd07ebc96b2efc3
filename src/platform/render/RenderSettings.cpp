/*
 * Holds the one settings instance that Current exposes and Reset overwrites in place.
 */
#include "platform/render/RenderSettings.h"

namespace Sidestep
{
namespace
{
RenderSettings s_Settings;
}

RenderSettings& RenderSettings::Current() { return s_Settings; }
void RenderSettings::Reset() { s_Settings = RenderSettings{}; }
} // namespace Sidestep
