#pragma once
// Which stadium is shown (the saved "pitchIndex", 0 at first launch; an index past the last stadium
// shows none) and the colours of its end zones: at each kick-off team A's take the user's dark colour
// and team B's the opponents', and a colour chosen in the shop repaints team A's at once.

#include "core/GamePhase.h"
#include "core/SingletonMB.h"
#include "platform/events/Event.h"
#include "progression/PersistentVariable.h"
#include "simulation/PlayerTypes.h"

#include <glm/vec4.hpp>

#include <memory>
#include <vector>

namespace Sidestep
{
class FSMManager;
class InventoryManager;
class Pitch;
class PlayerManager;
class TeamColorData;

class PitchManager : public SingletonMB<PitchManager>
{
public:
    static constexpr const char* c_PitchIndexPrefKey = "pitchIndex";
    static constexpr int c_DefaultPitchIndex = 0;

    // The stadiums, in index order (scene content).
    void SetPitches(std::vector<Pitch*> _Pitches);
    const std::vector<Ref<Pitch>>& Pitches() const { return m_Pitches; }

    static int PitchIndex();
    static void SetPitchIndex(int _Index);

    // Shows the pitch at that index and hides the others.
    void SwitchPitch(int _PitchIndex);
    void SetPitchColor(Team _Team, const glm::vec4& _ColorTeam);
    int NextUnlockedPitch(int _CurrentIndex) const;
    void ResetPitch() { SetPitchIndex(0); }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroySpecific() override;

private:
    void OnGamePhaseChanged(GamePhase _Phase);
    void OnTeamColorChanged(const TeamColorData& _Color);
    void PaintTeams();
    static PersistentVariable<int>& PersistentPitchIndex();

    std::vector<Ref<Pitch>> m_Pitches;
    Ref<FSMManager> m_FsmManager;
    Ref<PlayerManager> m_PlayerManager;
    Ref<InventoryManager> m_InventoryManager;
    EventHandle m_PhaseHandle = 0;
    EventHandle m_ColorHandle = 0;
};
} // namespace Sidestep
