#pragma once
// The debug panel's entries: every debug option with its category, range and action, then what the
// play-statistics tracker last handed to its send hook.

namespace Sidestep
{
class DebugPanel;

namespace DebugEntries
{
void Register(DebugPanel& _Panel);
}
} // namespace Sidestep
