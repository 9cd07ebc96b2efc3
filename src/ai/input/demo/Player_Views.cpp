/*
 * Steps through a ring of screens, hiding the current one, showing the next and then running its
 * action, if it has one.
 */
#include "ai/input/demo/Player_Views.h"

#include "platform/input/Input.h"
#include "platform/scene/GameObject.h"

namespace Sidestep
{
void Player_Views::AddView(GameObject* _View, ShowAction _OnShow) { m_Views.push_back({_View, std::move(_OnShow)}); }

void Player_Views::ShowNext()
{
    if (m_Views.empty())
        return;
    if (GameObject* current = m_Views[static_cast<size_t>(m_Current)].m_Object.Get())
        current->SetActive(false);
    // Wraps to the first view after the last: with five views, index 4 gives (4 + 1) % 5 = 0.
    m_Current = (m_Current + 1) % static_cast<int>(m_Views.size());
    const View& next = m_Views[static_cast<size_t>(m_Current)];
    if (GameObject* shown = next.m_Object.Get())
        shown->SetActive(true);
    if (next.m_OnShow)
        next.m_OnShow();
}

void Player_Views::Update()
{
    if (Input::GetKeyDown(Key::Right))
        ShowNext();
}
} // namespace Sidestep
