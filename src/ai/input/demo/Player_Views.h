#pragma once
// A development aid: the right-arrow key hides the screen on show and shows the next one, round and
// round. The screens are given in order (main menu, match HUD, success, failure, success with three
// stars); each may come with an action that prepares it as it is shown.

#include "platform/scene/Component.h"
#include "platform/scene/Object.h"

#include <functional>
#include <vector>

namespace Sidestep
{
class GameObject;

class Player_Views : public Component
{
public:
    using ShowAction = std::function<void()>;

    void AddView(GameObject* _View, ShowAction _OnShow = {});
    int CurrentIndex() const { return m_Current; }
    void ShowNext();

protected:
    void Update() override;

private:
    struct View
    {
        Ref<GameObject> m_Object;
        ShowAction m_OnShow;
    };
    std::vector<View> m_Views;
    int m_Current = 0;
};
} // namespace Sidestep
