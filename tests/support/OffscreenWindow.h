#pragma once
// A real GLES window on SDL's offscreen driver, added to the engine: frames are drawn without a display
// and can be saved as pictures. Null (and the test failed with the reason) when none can be had.

namespace Sidestep
{
class Engine;
class Window;
} // namespace Sidestep

namespace Sidestep::Testing
{
Window* AddOffscreenWindow(Engine& _Engine, int _Width = 540, int _Height = 960);
} // namespace Sidestep::Testing
