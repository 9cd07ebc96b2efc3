#pragma once
// The overlay that plays whenever an item becomes unlocked, wherever the user is (in a match, on a
// result screen, in the shop after a purchase). It is shown from its creation and never follows the
// phases; between unlocks its card is hidden and it takes no taps.

#include "platform/events/Event.h"
#include "ui/View.h"

namespace Sidestep
{
class Image;
class ResultAnimation;
class Transform;
class UnlockableData;

class UnlockPopupView : public View<UnlockPopupView>
{
public:
    static constexpr const char* c_UnlockTrigger = "Unlock";
    static constexpr float c_PopSeconds = 0.35f;
    static constexpr float c_HoldSeconds = 1.8f;
    static constexpr float c_CloseSeconds = 0.25f;

    static UnlockPopupView* Build(Transform& _Canvas);

    Ref<ResultAnimation> m_UnlockItemPopup;
    Ref<Image> m_ItemIcon;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnDataUnlocked(UnlockableData& _Data);

    EventHandle m_UnlockHandle = 0;
};
} // namespace Sidestep
