/*
 * Creates the three boosts and the three combos in the asset library and fills their fields from
 * the authored data. Boosts are built in layers: boost sets what all of them have, pressBoost adds
 * the pointer inputs for the bomb and the hammer, and one function per boost adds the rest. The
 * assets hold addresses of events, variables and lists in SharedAssets, which must therefore
 * outlive them.
 */
#include "content/BoostsAndCombos.h"

namespace BrindleLink::Content {

namespace {

using namespace QuillfenSDK;
using namespace QuillfenSDK::BrindleLink;

template <class Boost>
Boost& boost(engine::AssetLibrary& io_Assets, const char* i_Name, const GameData::Boost& i_Data, SharedAssets& io_Shared)
{
    auto& boost = io_Assets.Create<Boost>(i_Name);
    boost.DisplayName = i_Name;
    // The start count and the store key are in place before AutoSave is switched on.
    boost.RemainingUses.m_Value = i_Data.uses.start;
    boost.RemainingUses.SaveKey = i_Data.uses.saveKey;
    boost.RemainingUses.AutoSave = true;
    boost.PurchasePrice = i_Data.price;
    boost.PurchaseAmount = i_Data.packSize;
    boost.UnlockLevel = i_Data.unlockLevel;
    // The three boosts point at the same selection and purchase variables, so these describe one
    // boost at a time.
    boost.m_SelectedBoost = &io_Shared.selectedBoost;
    boost.LevelTransform = &io_Shared.levelTransform;
    boost.m_PurchaseBoostDescription = &io_Shared.purchaseBoostDescription;
    boost.m_PurchaseBoostIcon = &io_Shared.purchaseBoostIcon;
    boost.m_PurchaseBoostPrice = &io_Shared.purchaseBoostPrice;
    boost.m_PurchaseBoostAmount = &io_Shared.purchaseBoostAmount;
    boost.m_PurchaseBoostName = &io_Shared.purchaseBoostName;
    boost.m_PurchaseBoost = &io_Shared.purchaseBoost;
    boost.m_OpenBoostPurchasePageEvent = &io_Shared.openBoostPurchasePage;
    return boost;
}

// For boosts aimed at a spot: adds the press event, the pointer's world position and the list of
// collectable balls. The shuffle needs no target and is built from boost directly.
template <class Boost>
Boost& pressBoost(engine::AssetLibrary& io_Assets, const char* i_Name, const GameData::Boost& i_Data, SharedAssets& io_Shared)
{
    auto& made = boost<Boost>(io_Assets, i_Name, i_Data, io_Shared);
    made.m_MouseDownEvent = &io_Shared.pointerPressed;
    made.m_MouseWorldPosition = &io_Shared.pointerWorldPosition;
    made.m_CollectableObjects = &io_Shared.collectables;
    return made;
}

BombBoost& bombBoost(engine::AssetLibrary& io_Assets, const GameData::BombBoost& i_Data, SharedAssets& io_Shared,
                     const EffectTemplates& i_Effects)
{
    // The bomb's data also serves as plain boost data here; its own radius and flight values are
    // read below.
    auto& bomb = pressBoost<BombBoost>(io_Assets, "Bomb", i_Data, io_Shared);
    bomb.m_EffectRadius = i_Data.radius;
    bomb.m_BoostSpawnPoint = &io_Shared.boostSpawnPoint;
    bomb.m_BombTemplate = &i_Effects.bomb;
    bomb.m_JumpPower = i_Data.jumpPower;
    bomb.m_JumpDuration = i_Data.jumpDuration;
    bomb.m_RotationSpeed = i_Data.rotationSpeed;
    return bomb;
}

HammerBoost& hammerBoost(engine::AssetLibrary& io_Assets, const GameData::Boost& i_Data, SharedAssets& io_Shared,
                         const EffectTemplates& i_Effects)
{
    auto& hammer = pressBoost<HammerBoost>(io_Assets, "Hammer", i_Data, io_Shared);
    hammer.m_HammerTemplate = &i_Effects.hammer;
    // The event that the hammer template's clip raises at its hit time. Both sides must use this
    // same one.
    hammer.m_OnHammerHitEvent = &io_Shared.hammerHit;
    return hammer;
}

ShuffleBoost& shuffleBoost(engine::AssetLibrary& io_Assets, const GameData::Boost& i_Data, SharedAssets& io_Shared)
{
    auto& shuffle = boost<ShuffleBoost>(io_Assets, "Shuffle", i_Data, io_Shared);
    shuffle.m_ShuffleCommandEvent = &io_Shared.shuffleCommand;
    shuffle.m_ShuffleTweenStartedEvent = &io_Shared.shuffleStarted;
    shuffle.m_ShuffleTweenCompletedEvent = &io_Shared.shuffleCompleted;
    return shuffle;
}

Combo& combo(engine::AssetLibrary& io_Assets, const char* i_Name, int i_LinkLength, engine::Template& i_Ball,
             SharedAssets& io_Shared)
{
    auto& combo = io_Assets.Create<Combo>(i_Name);
    combo.m_RequiredComboPoints = i_LinkLength;
    combo.m_ComboPoints = &io_Shared.comboPoints;
    combo.m_Template = &i_Ball;
    combo.m_LinkedObjects = &io_Shared.linked;
    combo.m_SplineMoverModuleVariable = &io_Shared.trackMover;
    // Binds SetValue with a fixed 0, so once a combo has activated, one tried after it finds 0
    // points against its required length.
    combo.OnActivate.Bind(static_cast<ScriptableVariableBase<int>&>(io_Shared.comboPoints), &ScriptableVariableBase<int>::SetValue, 0);
    return combo;
}

} // namespace

// The effect templates must exist first, since their addresses are stored in the bomb, the hammer
// and the combos.
BoostsAndCombos::BoostsAndCombos(engine::AssetLibrary& io_Assets, const GameData& i_Data, SharedAssets& io_Shared,
                                 const EffectTemplates& i_Effects)
    : bomb(bombBoost(io_Assets, i_Data.bomb, io_Shared, i_Effects))
    , hammer(hammerBoost(io_Assets, i_Data.hammer, io_Shared, i_Effects))
    , shuffle(shuffleBoost(io_Assets, i_Data.shuffle, io_Shared))
    , discoCombo(combo(io_Assets, "Disco Combo", i_Data.combos.disco, i_Effects.discoBall, io_Shared))
    , bombCombo(combo(io_Assets, "Bomb Combo", i_Data.combos.bomb, i_Effects.bombBall, io_Shared))
    , rocketCombo(combo(io_Assets, "Rocket Combo", i_Data.combos.rocket, i_Effects.rocketBall, io_Shared))
{
}

} // namespace BrindleLink::Content
