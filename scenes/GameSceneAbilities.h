#pragma once

class Engine;

/// The car's ability. On "PLAYER_VEHICLE" (build the road and its lane content first): the
/// AbilitySystem with the car's "Shield" glow (a Renderer with the shared material
/// "AbilityShield"), its "SirensVFX" and its gun's "ShootEffect", all hidden. Under the
/// "Canvas": the indicator "AbilityButton" (hidden) with the bar "CooldownBar" and the label
/// "AbilityName", and under the holder "AdditionalAbilities" the three extra buttons
/// "AdditinalAbility_Horn", "AdditinalAbility_Gun" and "AdditinalAbility_Siren", hidden until the
/// run start (the run end's play and revive) keeps the car's own one.
/// The car goes on AbilitySystem::carLayer and every obstruction of the road on
/// AbilitySystem::obstructionLayer. The lane content places ability pickups while the ability
/// allows it, and at the first frame the car's PickUpSystem, whichever builder made it, gets the
/// links to the ability that are still unset (speed-boost cancel, escape charge).
void buildGameSceneAbilities(Engine& engine);
