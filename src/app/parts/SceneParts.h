#pragma once
// The "Game" scene is assembled from one part per subsystem, added in this order (creation order is
// also the order of Awake and of every per-frame call). Each part lives in its own file here.

namespace Sidestep::SceneParts
{
void AddCoreObjects();         // phase machine, delayed actions
void AddPersistenceObjects();  // user profile
void AddItemObjects();         // inventory and unlock tracking
void AddSimulationObjects();   // spatial map, pitch tuning
void AddBallObjects();         // ball, pitch limits, touchdown areas
void AddMatchObjects();        // match, game modes, teams, ranks
void AddAIObjects();           // AI data
void AddPresentationObjects(); // camera, effects; when drawing, the looks below and the name labels
void AddLooksObjects();        // stadiums, ball skins, dressed players and ragdolls, result and shop puppets
void AddUIObjects();           // screens and HUD
void AddResultObjects();       // result screens, currency and rewarded-video offers
void AddSoundObjects();        // the sound director, where the game has an audio system
void AddServiceObjects(bool _DebugRun); // analytics, the debug options' effects, the host pages' buttons
void ConnectParts();           // last: every connection between the parts above (Connections.cpp)
} // namespace Sidestep::SceneParts
