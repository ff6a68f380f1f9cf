#pragma once

class Engine;
class Slogan_Editor;
struct ShopSceneCar;
struct ShopSceneScreen;

/// The slogan editor: a Slogan_Editor on the car root "GarageCar" showing the stored slogan on
/// the car's "Slogan" label, and in the garage screen's "SloganEditor" holder the input field
/// "SloganInput" (at most 20 characters; its changes show on the car's "Slogan" label at once)
/// and the buttons "SaveSlogan" and "MoveTaxiIntoView" (turns the car root back to its unturned
/// pose). Built before the catalogue, so the "Unlock_Slogan" overlay covers these controls.
Slogan_Editor& buildShopSceneSlogan(Engine& engine, const ShopSceneScreen& screen, const ShopSceneCar& car);
