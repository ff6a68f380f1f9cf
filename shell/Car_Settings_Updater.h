#pragma once
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Engine.h"
#include "platform/Handle.h"
#include "platform/Math.h"
#include "shell/CarLook.h"

class Renderer;

/// Dresses a car in the play scenes from the look stored by the garage, once, at its first
/// frame: the body model of the car index, that model's textures and placements, the two body
/// colours on the shared taxi material, the rims and the stance. On a display car
/// (`OpenWorldCarDisplay`) the model is the fixed `CarIndex` and the body colours stay as the
/// material has them. Stored keys read: "ActiveCar", "ActiveRimIndex" (integers),
/// "ColourBottomSave", "ColourTopSave" (texts RRGGBB without "#"), "Suspension" (float).
/// Material properties written: "_Car_Tex", "_Car_Mask" (textures), "_Color", "_Color2".
///
/// The body models, their looks and the parts they dress are the CarBody fields (shell/CarLook.h),
/// shared with the garage preview; a model without a look is shown undressed with a log line.
class Car_Settings_Updater : public Component, public CarBody {
public:
    /// The only car whose model carries the extra rim mounts `TankRimTransform`.
    static constexpr int tankCarIndex = 6;
    /// How far the body sinks at full stance, in units, and how far the wheels lean, in degrees.
    static constexpr float fullStanceDrop = 0.1f;
    static constexpr float fullStanceCamberDegrees = 20;

    /// The car index shown; set at the first frame.
    int ActiveCar = 0;
    /// The chassis holder's local y at the first frame: the height the stance lowers from.
    float stanceStarty = 0;
    /// The body holder that the stance lowers; the run end hides it at a crash and shows it at
    /// restart.
    Handle<Object> CarChasisHolder;
    /// The wheels that lean with the stance, left side and right side.
    std::vector<Handle<Object>> Wheelsleft;
    std::vector<Handle<Object>> Wheelsright;
    /// The rim mounts of every car; each gets a copy of the stored rim.
    std::vector<Handle<Object>> RimTransform;
    /// The rim models by rim index; a copy is built as a child of a mount and keeps the pose
    /// that the template gives its root, relative to the mount.
    std::vector<Template> RimTemplates;
    /// The extra rim mounts of car 6, and the rim currently on each (from the scene at first).
    std::vector<Handle<Object>> TankRimTransform;
    std::vector<Handle<Object>> LastTankRims;
    /// The drivetrain that the run end shows in place of the body after a crash; untouched here.
    Handle<Object> Drivechain;
    /// Marks a display car, which shows `CarIndex` and keeps the material's body colours.
    bool OpenWorldCarDisplay = false;
    /// The fixed car index of a display car.
    int CarIndex = 0;

    /// Applies the stored stance (clamped to 0..1: the chassis up to 0.1 lower than at the first
    /// frame, the wheels rolled up to 20 degrees with their own yaw kept), then shows the model
    /// of `carIndex` with its textures and placements and hides every other one. An index that is
    /// no model hides them all and applies no per-car look; the stance applies all the same.
    void UpdateCarsMain(int carIndex);
    /// Puts a copy of the stored rim on every rim mount (rims already there stay), and when the
    /// car shown is car 6, replaces the rim on each extra mount. A stored rim index that is no
    /// template places rim 0 with one log line, as the garage does; the store is not rewritten.
    void UpdateRims();

    /// `car` (the car index whose model is shown, "none" when none is) and `rim` (the rim index
    /// put on the mounts, "none" before the first frame or without templates). The player's car
    /// only: display cars write nothing.
    void writeState(StateWriter& out) const override;

protected:
    /// Dresses the car (see the class comment); runs once per scene load.
    void onStart() override;

private:
    void applyStance();
    /// The stored rim index, or 0 (logged once per `logged`) when no template has it.
    int storedRim(bool& logged) const;

    int rimShown_ = -1;
};
