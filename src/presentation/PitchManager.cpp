/*
 * Keeps one pitch of a list active and pushes team colours into all of them. Start reads the saved
 * index, switches to that entry and paints once; later each kick-off repaints both teams and a
 * colour-change event repaints team A alone. Awake stores the references and event handles that
 * the other steps rely on, and the list must be filled before Start for the first switch to find a
 * pitch.
 */
#include "presentation/PitchManager.h"

#include "core/FSMManager.h"
#include "platform/scene/GameObject.h"
#include "presentation/Pitch.h"
#include "progression/InventoryManager.h"
#include "teams/PlayerManager.h"

namespace Sidestep
{
PersistentVariable<int>& PitchManager::PersistentPitchIndex()
{
    // Created on first read, like every persistent value; it survives scene reloads.
    static PersistentVariable<int> s_PersistentPitchIndex(c_PitchIndexPrefKey, c_DefaultPitchIndex);
    return s_PersistentPitchIndex;
}

int PitchManager::PitchIndex() { return PersistentPitchIndex().Value(); }
void PitchManager::SetPitchIndex(int _Index) { PersistentPitchIndex().SetValue(_Index); }

void PitchManager::SetPitches(std::vector<Pitch*> _Pitches)
{
    // Position in the list is the index that SwitchPitch uses. Nothing is activated or painted
    // here.
    m_Pitches.clear();
    for (Pitch* pitch : _Pitches)
        m_Pitches.emplace_back(pitch);
}

void PitchManager::Awake()
{
    m_FsmManager = &FSMManager::Required();
    m_PlayerManager = &PlayerManager::Required();
    m_InventoryManager = &InventoryManager::Required();
    if (FSMManager* fsm = m_FsmManager.Get())
        m_PhaseHandle = fsm->onGamePhaseChanged.Add([this](GamePhase _Phase) { OnGamePhaseChanged(_Phase); });
    if (InventoryManager* inventory = m_InventoryManager.Get())
        m_ColorHandle = inventory->OnTeamColorChanged.Add([this](const TeamColorData& _Color) { OnTeamColorChanged(_Color); });
}

void PitchManager::Start()
{
    SwitchPitch(PitchIndex());
    // The menu already shows the stadium: paint it in the teams' colours the player manager chose
    // before this first frame rather than in the stadium's own.
    PaintTeams();
}

void PitchManager::OnDestroySpecific()
{
    // Both handlers capture this, so they must be removed before the object goes.
    if (FSMManager* fsm = m_FsmManager.Get())
        fsm->onGamePhaseChanged.Remove(m_PhaseHandle);
    if (InventoryManager* inventory = m_InventoryManager.Get())
        inventory->OnTeamColorChanged.Remove(m_ColorHandle);
}

void PitchManager::SwitchPitch(int _PitchIndex)
{
    // An index outside the list matches no entry: with three pitches, 3 or -1 hides them all and
    // ApplySettings is skipped.
    for (size_t i = 0; i < m_Pitches.size(); ++i)
        if (Pitch* pitch = m_Pitches[i].Get())
            pitch->GetGameObject().SetActive(static_cast<int>(i) == _PitchIndex);
    if (_PitchIndex >= 0 && _PitchIndex < static_cast<int>(m_Pitches.size()))
        if (const Pitch* pitch = m_Pitches[static_cast<size_t>(_PitchIndex)].Get())
            pitch->ApplySettings();
}

void PitchManager::SetPitchColor(Team _Team, const glm::vec4& _ColorTeam)
{
    // Hidden pitches are painted too, so a later switch shows the current colours.
    for (const Ref<Pitch>& pitch : m_Pitches)
        if (pitch)
            pitch->SetColor(_Team, _ColorTeam);
}

int PitchManager::NextUnlockedPitch(int _CurrentIndex) const
{
    // Wraps at the end: with three pitches, 1 gives 2 and 2 gives 0. An empty list also gives 0.
    const int next = _CurrentIndex + 1;
    return next >= static_cast<int>(m_Pitches.size()) ? 0 : next;
}

void PitchManager::PaintTeams()
{
    const PlayerManager* players = m_PlayerManager.Get();
    if (!players)
        return;
    // A team without a material keeps the colour its end zones already have.
    if (players->m_TeamAMaterial)
        SetPitchColor(Team::A, players->m_TeamAMaterial->m_TeamDarkColor);
    if (players->m_TeamBMaterial)
        SetPitchColor(Team::B, players->m_TeamBMaterial->m_TeamDarkColor);
}

void PitchManager::OnGamePhaseChanged(GamePhase _Phase)
{
    if (_Phase == GamePhase::KICKOFF)
        PaintTeams();
}

void PitchManager::OnTeamColorChanged(const TeamColorData& _Color) { SetPitchColor(Team::A, _Color.m_TeamDarkColor); }
} // namespace Sidestep
