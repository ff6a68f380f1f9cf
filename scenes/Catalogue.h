#pragma once
#include <string>
#include <vector>

#include "platform/Engine.h"
#include "shell/CarLook.h"

/// The one catalogue of the game: every car model, rim, paint colour and garage unlock, with its
/// ownership key and price. The garage sells from it and every scene that shows the player's car
/// builds its models and rims from it, so a car bought in the garage drives with its own model.

/// A car: index = position in catalogueCars() = the number in its key ("Car00".."Car14").
struct CatalogueCar {
    std::string key;    ///< ownership key, and the name of its garage entry
    int carIndex;       ///< the car index (also its position in the table)
    int price;          ///< coins; passengers for the one car paid in passengers
    bool premium;       ///< never offered in the garage
    bool ownedAtStart;  ///< the starting car: its key is forced to this flag at every visit
    std::string model;  ///< the body model's mesh; the textures are "<model>_Tex" and "<model>_Mask"
    CarLook look;
};
/// A rim: rim index = position in catalogueRims(); keys "Rim01".."Rim08".
struct CatalogueRim {
    std::string key;
    int rimIndex;
    int price;
    bool premium;
    bool ownedAtStart;
    std::string mesh;
    float scale;  ///< uniform, relative to the rim mount
};
/// A body paint: one ownership key for both the bottom ("_Color", entry "<key>_Bottom") and the
/// top ("_Color2", entry "<key>_Top") colour.
struct CataloguePaint {
    std::string key;
    std::string hex;  ///< RRGGBB
    int price;
    bool premium;  ///< the lunchbox paints: granted by the highway's lunchbox only
};
/// A coin-priced lock over a garage feature, gone once bought.
struct CatalogueUnlock {
    std::string entry;  ///< the overlay's object name
    std::string key;    ///< its ownership key
    int price;
};

/// The car whose price is a number of passengers.
inline constexpr int passengerCarIndex = 8;
/// The car whose model carries the extra rim mounts of a middle axle.
inline constexpr int tankCarIndex = 6;

const std::vector<CatalogueCar>& catalogueCars();
const std::vector<CatalogueRim>& catalogueRims();
const std::vector<CataloguePaint>& cataloguePaints();
const std::vector<CatalogueUnlock>& catalogueUnlocks();

/// The rim's model as a template: its mesh at its scale.
Template rimTemplate(const CatalogueRim& rim);
/// The price tag text of a premium paint, which the garage cannot sell.
inline constexpr const char* lunchboxPriceLabel = "LUNCHBOX";

/// What is wrong with the catalogue tables: keys that repeat, negative prices, an index that is
/// not its position, a starting entry other than car 0 and rim 0. Empty when nothing is.
std::vector<std::string> catalogueProblems(const std::vector<CatalogueCar>& cars,
                                           const std::vector<CatalogueRim>& rims,
                                           const std::vector<CataloguePaint>& paints,
                                           const std::vector<CatalogueUnlock>& unlocks);
