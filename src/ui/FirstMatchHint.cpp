/*
 * Shows one line of text at a kick-off while two flags allow it. The flags are set from outside
 * through SetFirstMatch and OnUserCarried, and the phase event subscribed to in Awake combines
 * them.
 */
#include "ui/FirstMatchHint.h"

#include "core/FSMManager.h"
#include "core/Localization.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/UIFactory.h"

namespace Sidestep
{
FirstMatchHint* FirstMatchHint::Build(Transform& _Canvas)
{
    GameObject* root = UIFactory::Fill(_Canvas, "FirstMatchHint");
    // Above the hand's sway, below the play: the lower third of the pitch stays in sight.
    Image* pill = UIFactory::AddPanel(root->GetTransform(), "HintLine", Palette::c_Panel, {0.5f, 0.0f}, {0.0f, 560.0f}, {1000.0f, 110.0f}, 55.0f);
    Text* text = UIFactory::AddText(pill->GetTransform(), "HintText", Tr("FIRST_MATCH_HINT"), 46.0f, Palette::c_White, {0.5f, 0.5f}, {0.0f, 0.0f}, {960.0f, 100.0f});
    text->m_Bold = true;
    FirstMatchHint* hint = root->AddComponent<FirstMatchHint>();
    // The component sits on the root and only the pill below it is switched, so hiding the line
    // leaves the component's own object active.
    hint->m_Line = &pill->GetGameObject();
    pill->GetGameObject().SetActive(false);
    return hint;
}

void FirstMatchHint::Awake()
{
    m_FsmManager = &FSMManager::Required();
    if (FSMManager* fsm = m_FsmManager.Get())
        m_PhaseHandle = fsm->onGamePhaseChanged.Add([this](GamePhase _Phase) { OnGamePhaseChanged(_Phase); });
}

void FirstMatchHint::OnDestroy()
{
    if (FSMManager* fsm = m_FsmManager.Get())
        fsm->onGamePhaseChanged.Remove(m_PhaseHandle);
}

// This only stores the flag. The line changes at the next phase event, so the call has to come
// before the kick-off it is meant for.
void FirstMatchHint::SetFirstMatch(bool _IsFirstMatch) { m_FirstMatch = _IsFirstMatch; }

void FirstMatchHint::OnUserCarried()
{
    m_UserCarried = true;
    SetShown(false);
}

bool FirstMatchHint::IsShown() const
{
    const GameObject* line = m_Line.Get();
    return line && line->ActiveSelf();
}

// In a first match KICKOFF shows the line and the next other phase hides it. Once m_UserCarried is
// true, a later KICKOFF also yields false.
void FirstMatchHint::OnGamePhaseChanged(GamePhase _Phase) { SetShown(_Phase == GamePhase::KICKOFF && m_FirstMatch && !m_UserCarried); }

void FirstMatchHint::SetShown(bool _Shown)
{
    if (GameObject* line = m_Line.Get())
        line->SetActive(_Shown);
}
} // namespace Sidestep
