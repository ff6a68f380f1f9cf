#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "platform/Engine.h"
#include "platform/Handle.h"
#include "platform/Math.h"

class Object;
class Renderer;

/// The look of one car model: what dresses the shared car rig when that model is shown. Positions
/// are local (tyre groups to the car, slogan and plate to the chassis holder); rotations in degrees.
struct CarLook {
    std::string baseTex;  ///< the texture for the material's "_Car_Tex"
    std::string maskTex;  ///< the texture for "_Car_Mask"
    Vec3 tyresFrontPos, tyresBackPos;
    float tyresScaleX = 1;  ///< the tyre groups' local x scale
    float wheelScale = 1;   ///< their local y and z scale
    Vec3 sloganPosition;
    float sloganXrotation = 0;
    float sloganScale = 1;  ///< uniform
    Vec3 numberPlatePosition;
};

/// The body of a car rig, as both the play scenes' car look and the garage preview hold it: one
/// model per car index with its look, the renderer whose shared material is the taxi material,
/// and the parts that move with the model. Scene data; `Looks` has an entry per model.
struct CarBody {
    /// One body model per car index; exactly the one of the car shown is visible.
    std::vector<Handle<Object>> Meshes;
    /// Per car index: the model's look.
    std::vector<CarLook> Looks;
    /// The renderer whose shared material is the taxi material.
    Handle<Renderer> TaxiMaterial;
    /// The front and the back tyre group, the slogan and the number plate.
    Handle<Object> TyresFront;
    Handle<Object> TyresBack;
    Handle<Object> Slogan;
    Handle<Object> NumberPlate;

    /// Shows the model of `carIndex`, hides every other one and dresses the rig with that model's
    /// look: "_Car_Tex", "_Car_Mask", tyre positions, tyre scales, slogan position, rotation (x
    /// only) and scale, plate position. An index that is no model hides them all and changes no
    /// look; a model without a look entry is shown undressed with one log line naming `owner`.
    /// Returns whether a model is shown.
    bool showCar(int carIndex, std::string_view owner) const;
};

/// A copy of the rim template `rim` as a new child "Rim" of `mount`, keeping the pose that the
/// template gives its root relative to the mount. An empty template builds a bare "Rim".
Object& placeRim(const Template& rim, Object& mount);
