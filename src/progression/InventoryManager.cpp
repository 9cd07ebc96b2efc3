/*
 * Keeps the equipped cosmetics as one saved ID per shop category and turns an ID into an item only
 * when asked, through the process-wide catalogue. Equipping checks the ID, reports, stores and
 * commits it, then takes the same event path as a preview. Awake must run before a slot or the
 * tracker is used, since it creates both. Opponent colours are picked by rules that loosen step by
 * step, so a catalogue with at least one colour gives a result.
 */
#include "progression/InventoryManager.h"

#include "platform/log/Log.h"
#include "platform/random/Random.h"
#include "progression/ColorDifference.h"
#include "progression/ItemCatalogue.h"

#include <string>

namespace Sidestep
{
namespace
{
template <class T>
T* At(const std::vector<T*>& _Items, int _ID)
{
    if (_ID < 0 || static_cast<std::size_t>(_ID) >= _Items.size())
        return nullptr;
    return _Items[static_cast<std::size_t>(_ID)];
}

// The equipped item, or the first one when a damaged save points past the category.
template <class T>
T* Equipped(const std::vector<T*>& _Items, int _ID, EShopCategory _Category)
{
    // The stored ID is left as it is: with 5 items and a saved 9 the caller gets item 0, while
    // GetEquippedID still answers 9 and the next call warns again.
    if (T* item = At(_Items, _ID))
        return item;
    if (_Items.empty())
        return nullptr;
    Log::Warning("InventoryManager: the equipped " + std::string(ToString(_Category)) + " item " +
                 std::to_string(_ID) + " does not exist; showing the first one");
    return _Items.front();
}
} // namespace

const std::vector<TeamColorData*>& InventoryManager::TeamColors() const
{
    return ItemCatalogue::Instance().TeamColors();
}

const std::vector<BallSkinData*>& InventoryManager::BallSkins() const
{
    return ItemCatalogue::Instance().BallSkins();
}

const std::vector<PlayerSkinData*>& InventoryManager::PlayerSkins() const
{
    return ItemCatalogue::Instance().PlayerSkins();
}

const std::vector<CelebrationData*>& InventoryManager::Celebrations() const
{
    return ItemCatalogue::Instance().Celebrations();
}

const std::vector<UnlockableData*>& InventoryManager::Items() const
{
    return ItemCatalogue::Instance().Items();
}

void InventoryManager::Awake()
{
    // The catalogue loads on first use, once per process; Load binds an item's saved values only once.
    for (UnlockableData* item : Items())
        item->Load();

    // Slot indexes this list by the category's value, so it must be filled in enumerator order:
    // COLOR is 0, saved as "COLOR_equipped", and SKIN is 4.
    for (EShopCategory category : c_ShopCategories)
        m_EquippedItems.push_back(
            std::make_unique<PersistentVariable<int>>(std::string(ToString(category)) + c_KeySuffix, 0));

    m_Tracker = std::make_unique<InventoryTracker>(*this);

    // The event reports later changes only, so the flag needs a first scan, made after the saved
    // values are loaded.
    RefreshNovelty();
    m_NoveltyHandle = UnlockableData::OnItemNoveltyChanged.Add([this] { RefreshNovelty(); });
}

void InventoryManager::Start()
{
    // The tracker's sources (the phase machine, ranks, the profile) are scene objects created around this
    // one; by the first frame they all exist.
    m_Tracker->StartTracking();
    m_Tracker->CheckDays();
}

void InventoryManager::OnDestroySpecific()
{
    // The event belongs to the class, not to this object, and its handler holds this pointer; left
    // in place it would run on a destroyed manager.
    UnlockableData::OnItemNoveltyChanged.Remove(m_NoveltyHandle);
    m_Tracker.reset();
}

void InventoryManager::RefreshNovelty()
{
    m_ContainsNovelty = false;
    for (const UnlockableData* item : Items())
        if (item->Novelty())
        {
            m_ContainsNovelty = true;
            break;
        }
}

PersistentVariable<int>& InventoryManager::Slot(EShopCategory _Category) const
{
    // There is no range check: the slot exists only after Awake and for the five declared
    // categories.
    return *m_EquippedItems[static_cast<std::size_t>(_Category)];
}

int InventoryManager::GetEquippedID(EShopCategory _Category) const
{
    return Slot(_Category).Value();
}

const std::vector<UnlockableData*>& InventoryManager::GetCategoryData(EShopCategory _Category) const
{
    return ItemCatalogue::Instance().CategoryItems(_Category);
}

void InventoryManager::Equip(EShopCategory _Category, int _ID)
{
    // Equipping the stored ID again ends here, with no report, write or event.
    if (_ID == GetEquippedID(_Category))
        return;
    const UnlockableData* item = At(GetCategoryData(_Category), _ID);
    if (!item)
    {
        Log::Warning("InventoryManager: no " + std::string(ToString(_Category)) + " item " + std::to_string(_ID) +
                     " to equip");
        return;
    }
    // The report goes first so that it is part of the write below; the ID too must be set before
    // the commit, or the old one would be saved.
    m_EquipAnalytics.Get("InventoryManager", "EquipAnalytics").TrackEquipItem(*item);
    Slot(_Category).SetValue(_ID);
    // The user's choice is saved at once, and its report leaves with that write.
    SaveManager::Commit();
    // Raised last, so a listener that asks for the equipped ID already gets the new one.
    Preview(_Category, _ID);
}

void InventoryManager::Preview(EShopCategory _Category, int _ID)
{
    // The lookups are the strict getters, so an ID outside the category raises nothing instead of
    // showing the first item.
    switch (_Category)
    {
    case EShopCategory::COLOR:
        if (const TeamColorData* color = GetTeamColor(_ID))
            OnTeamColorChanged.Invoke(*color);
        break;
    case EShopCategory::CELEBRATION:
        if (const CelebrationData* celebration = GetCelebration(_ID))
            OnCelebrationChanged.Invoke(*celebration);
        break;
    case EShopCategory::BALL:
        if (const BallSkinData* ball = GetBallSkin(_ID))
            OnBallSkinChanged.Invoke(*ball);
        break;
    case EShopCategory::SKIN:
        if (const PlayerSkinData* skin = GetPlayerSkin(_ID))
            OnPlayerSkinChanged.Invoke(*skin);
        break;
    case EShopCategory::TERRAIN:
        // Pitches are chosen elsewhere, with their own saved key.
        break;
    }
}

void InventoryManager::ResetPreview(EShopCategory _Category)
{
    Preview(_Category, GetEquippedID(_Category));
}

TeamColorData* InventoryManager::GetTeamColor(int _ID) const
{
    return At(TeamColors(), _ID);
}

BallSkinData* InventoryManager::GetBallSkin(int _ID) const
{
    return At(BallSkins(), _ID);
}

PlayerSkinData* InventoryManager::GetPlayerSkin(int _ID) const
{
    return At(PlayerSkins(), _ID);
}

CelebrationData* InventoryManager::GetCelebration(int _ID) const
{
    return At(Celebrations(), _ID);
}

TeamColorData* InventoryManager::GetPlayerTeamColor() const
{
    return Equipped(TeamColors(), GetEquippedID(EShopCategory::COLOR), EShopCategory::COLOR);
}

BallSkinData* InventoryManager::GetBallSkin() const
{
    return Equipped(BallSkins(), GetEquippedID(EShopCategory::BALL), EShopCategory::BALL);
}

PlayerSkinData* InventoryManager::GetPlayerSkin() const
{
    return Equipped(PlayerSkins(), GetEquippedID(EShopCategory::SKIN), EShopCategory::SKIN);
}

CelebrationData* InventoryManager::GetCelebration() const
{
    return Equipped(Celebrations(), GetEquippedID(EShopCategory::CELEBRATION), EShopCategory::CELEBRATION);
}

TeamColorData* InventoryManager::GetOpponentTeamColor() const
{
    const std::vector<TeamColorData*> rivals = OpponentColorsFor(GetPlayerTeamColor());
    // Empty only when the catalogue has no team colour; otherwise the fallbacks leave at least
    // one.
    if (rivals.empty())
        return nullptr;
    return rivals[static_cast<std::size_t>(Random::Range(0, static_cast<int>(rivals.size())))];
}

std::vector<TeamColorData*> InventoryManager::OpponentColorsFor(const TeamColorData* _User) const
{
    const std::vector<TeamColorData*>& colors = TeamColors();
    if (colors.empty())
        return {};
    // A user colour without a family shuts out only itself; without a user colour everything
    // passes.
    const auto outsideFamily = [&](const TeamColorData* _Color) {
        return _Color != _User && (!_User || _User->m_ColorFamily.empty() || _Color->m_ColorFamily != _User->m_ColorFamily);
    };
    // A missing material on either side counts as enough contrast, since there is nothing to
    // compare; otherwise exactly 20 passes and 19.9 does not.
    const auto contrasts = [&](const TeamColorData* _Color) {
        return !_User || !_User->m_TeamMat || !_Color->m_TeamMat ||
               PerceptualColorDifference(_User->m_TeamMat->Color(), _Color->m_TeamMat->Color()) >= c_MinOpponentColorDifference;
    };
    // Each later step runs only while the list is still empty. Say the user wears A of family
    // blue, and the others are B, also blue, and C, red but only 12 away: the first step drops
    // both, the second keeps C. Without C the third takes B, and with A alone the last returns A.
    std::vector<TeamColorData*> rivals;
    for (TeamColorData* color : colors)
        if (outsideFamily(color) && contrasts(color))
            rivals.push_back(color);
    // The catalogue check reports a family holding every colour; play on with what is left rather than stop.
    if (rivals.empty())
        for (TeamColorData* color : colors)
            if (outsideFamily(color))
                rivals.push_back(color);
    if (rivals.empty())
        for (TeamColorData* color : colors)
            if (color != _User)
                rivals.push_back(color);
    if (rivals.empty())
        rivals.push_back(colors.front());
    return rivals;
}

PlayerSkinData* InventoryManager::GetRandomTeamSkin() const
{
    const std::vector<PlayerSkinData*>& skins = PlayerSkins();
    if (skins.empty())
        return nullptr;
    return skins[static_cast<std::size_t>(Random::Range(0, static_cast<int>(skins.size())))];
}
} // namespace Sidestep
