#pragma once
// A screen: a scene singleton that owns a UI group, fades it in and out on real time (so it fades
// while the game's time scale is 0) and follows the phase machine to decide when it shows.
//
// Hidden on creation. While a fade runs the group neither takes input nor blocks it, in both
// directions: a tap during a fade-in never reaches a half-shown button. Only a finished fade-in makes
// the group interactable again. A fade interrupted by the opposite call starts from the opposite end.

#include "core/FSMManager.h"
#include "core/SingletonMB.h"
#include "platform/scene/GameObject.h"
#include "platform/time/Time.h"
#include "platform/scene/TypeName.h"
#include "platform/ui/CanvasGroup.h"
#include "ui/ViewTuning.h"

#include <string>

namespace Sidestep
{
// Clock text: minutes, ":", seconds on two digits (75 gives "1:15"). A negative time (the clock past
// zero with overtime switched off) reads as "-" and the time it is past.
std::string ToMinutes(int _Seconds);

template <typename T>
class View : public SingletonMB<T>
{
public:
    float m_FadeInDuration = 0.3f;
    float m_FadeOutDuration = 0.3f;

    virtual void OnGamePhaseChanged(GamePhase _Gamephase) {}
    virtual void Show() { Transition(true); }
    virtual void Hide()
    {
        if (m_Visible)
            Transition(false);
    }

    void Transition(bool _InOrOut)
    {
        m_Visible = _InOrOut;
        m_StartTime = Time::UnscaledTime();
        m_InTransition = true;
        m_InOrOut = _InOrOut;
        m_Duration = _InOrOut ? m_FadeInDuration : m_FadeOutDuration;
        if (CanvasGroup* group = m_Group.Get())
        {
            group->m_Interactable = false;
            group->m_BlocksRaycasts = false;
        }
        // Whatever the group showed before, a fade starts from its own end: transparent for a fade-in,
        // opaque for a fade-out.
        Apply(0.0f);
    }

    bool IsVisible() const { return m_Visible; }
    bool InTransition() const { return m_InTransition; }
    CanvasGroup* Group() const { return m_Group.Get(); }
    static std::string ToMinutes(int _Seconds) { return Sidestep::ToMinutes(_Seconds); }

protected:
    // The creation step; screens override it and call this first.
    void Awake() override
    {
        const ViewTuning& tuning = ViewTuning::For(TypeName<T>());
        m_FadeInDuration = tuning.m_FadeInDuration;
        m_FadeOutDuration = tuning.m_FadeOutDuration;
        m_Group = this->GetGameObject().template GetComponent<CanvasGroup>();
        if (!m_Group)
            m_Group = this->GetGameObject().template AddComponent<CanvasGroup>();
        m_Visible = false;
        m_Group->Set(0.0f, false, false);
        m_FsmManager = &FSMManager::Required();
        if (FSMManager* fsm = m_FsmManager.Get())
            m_PhaseHandle = fsm->onGamePhaseChanged.Add([this](GamePhase _Phase) { OnGamePhaseChanged(_Phase); });
    }

    void Update() override
    {
        if (!m_InTransition)
            return;
        const float t = m_Duration > 0.0f ? (Time::UnscaledTime() - m_StartTime) / m_Duration : 1.0f;
        if (t < 1.0f)
        {
            Apply(t);
            return;
        }
        m_InTransition = false;
        if (CanvasGroup* group = m_Group.Get())
            group->Set(m_InOrOut ? 1.0f : 0.0f, m_InOrOut, m_InOrOut);
    }

    void OnDestroy() override
    {
        if (FSMManager* fsm = m_FsmManager.Get())
            fsm->onGamePhaseChanged.Remove(m_PhaseHandle);
        SingletonMB<T>::OnDestroy();
    }

    Ref<CanvasGroup> m_Group;
    Ref<FSMManager> m_FsmManager;
    bool m_Visible = false;
    float m_StartTime = 0.0f;
    float m_Duration = 0.0f;
    bool m_InTransition = false;
    bool m_InOrOut = false;

private:
    void Apply(float _T)
    {
        if (CanvasGroup* group = m_Group.Get())
            group->m_Alpha = m_InOrOut ? _T : 1.0f - _T;
    }

    EventHandle m_PhaseHandle = 0;
};
} // namespace Sidestep
