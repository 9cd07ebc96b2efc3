#pragma once
// A subsystem plugged into the frame loop (physics world, window and input, renderer, UI).
// Hooks run in the order the systems were added.

namespace Sidestep
{
class EngineSystem
{
public:
    virtual ~EngineSystem() = default;
    // Before the clocks advance: poll the window, feed the input.
    virtual void BeginFrame() {}
    // Inside each fixed step, after every FixedUpdate: step the physics world, call enter callbacks.
    virtual void FixedStep(float _Step) {}
    // After LateUpdate: draw.
    virtual void Render() {}
    // After a scene load has destroyed the previous scene's objects.
    virtual void SceneLoaded() {}
    // Last thing of the frame, after deferred destroys and a scene load.
    virtual void EndFrame() {}
};
} // namespace Sidestep
