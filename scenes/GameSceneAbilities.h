#pragma once

class AbilitySystem;
class Engine;
class Object;
struct GameSceneLaneContent;
struct GameScenePickUps;
struct GameSceneRoad;

/// What the ability builder made. Valid while the scene is being built.
struct GameSceneAbilities {
    AbilitySystem* ability = nullptr;       // on the car
    Object* additionalAbilities = nullptr;  // "AdditionalAbilities", the holder of the extra buttons
};

/// The car's ability. On the road's car "PLAYER_VEHICLE": the AbilitySystem with the car's
/// "Shield" glow (a Renderer with the shared material "AbilityShield"), its "SirensVFX" and its
/// gun's "ShootEffect", all hidden. Under the road's
/// "Canvas": the indicator "AbilityButton" (hidden) with the bar "CooldownBar" and the label
/// "AbilityName", and under the holder "AdditionalAbilities" the three extra buttons
/// "AdditinalAbility_Horn", "AdditinalAbility_Gun" and "AdditinalAbility_Siren", hidden until the
/// run start (the run end's play and revive) keeps the car's own one.
/// The car goes on AbilitySystem::carLayer and every obstruction of `lanes` on
/// AbilitySystem::obstructionLayer. The lane content places ability pickups while the ability
/// allows it, and the PickUpSystem of `pickUps` gets its links to the ability (speed-boost
/// cancel, escape charge).
GameSceneAbilities buildGameSceneAbilities(Engine& engine, const GameSceneRoad& road,
                                           const GameSceneLaneContent& lanes,
                                           const GameScenePickUps& pickUps);
