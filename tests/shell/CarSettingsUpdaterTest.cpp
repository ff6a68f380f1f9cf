// The car look from the store: model, textures, body colours, stance and rims, on the player's
// car and on display cars.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/Engine.h"
#include "platform/Material.h"
#include "platform/RenderState.h"
#include "platform/Renderer.h"
#include "shell/Car_Settings_Updater.h"
#include "support/CarRigReads.h"
#include "support/State.h"

namespace {

constexpr int kCars = 7;  // car 6, the one with extra rim mounts, included
constexpr int kRims = 3;
constexpr float kChassisY = 0.3f;
const Color kGreen{0, 1, 0, 1};

struct StoredLook {
    std::optional<int> car = {}, rim = {};
    std::optional<std::string> bottom = {}, top = {};
    std::optional<float> suspension = {};
};

// Which rim a copy is: each template names its mesh after its index.
std::string rimName(int r) { return "Rim" + std::to_string(r); }

// A car as the play scenes build one: chassis holder with seven models, two wheels (the right
// one turned round, the left one with a pitch the stance must clear), a rim mount on each, two
// extra mounts with the rims the scene put there, and one rim already on the left mount.
struct CarFixture {
    Engine engine;
    Material& material = engine.render().material("Taxi");
    Car_Settings_Updater* look = nullptr;
    Object* chassis = nullptr;
    std::vector<Object*> models, mounts, tankMounts, sceneTankRims;
    Object *front = nullptr, *back = nullptr, *slogan = nullptr, *plate = nullptr;
    Object *wheelL = nullptr, *wheelR = nullptr;

    explicit CarFixture(const StoredLook& stored, bool display = false, int carIndex = 0) {
        Store& s = engine.store();
        if (stored.car) s.setInt("ActiveCar", *stored.car);
        if (stored.rim) s.setInt("ActiveRimIndex", *stored.rim);
        if (stored.bottom) s.setString("ColourBottomSave", *stored.bottom);
        if (stored.top) s.setString("ColourTopSave", *stored.top);
        if (stored.suspension) s.setFloat("Suspension", *stored.suspension);
        material.setColor("_Color", kGreen);
        material.setColor("_Color2", kGreen);
        material.setTexture("_Car_Tex", "SceneTex");
        material.setTexture("_Car_Mask", "SceneMask");
        engine.building([&] { build(display, carIndex); });
        engine.frame(1.0 / 30);  // the first frame dresses the car
    }

    void build(bool display, int carIndex) {
        Object& car = engine.createObject("Car");
        auto& l = car.addComponent<Car_Settings_Updater>();
        look = &l;
        l.OpenWorldCarDisplay = display;
        l.CarIndex = carIndex;
        chassis = &engine.createObject("Chassis", &car);
        chassis->transform().setLocalPosition({0.2f, kChassisY, -0.1f});
        l.CarChasisHolder = chassis;
        for (int r = 0; r < kRims; ++r)
            l.RimTemplates.push_back([r](Object& root) {
                root.transform().setLocalPosition({0.1f, 0, 0});
                root.transform().setLocalScale({1 + 0.1f * float(r), 1, 1});
                root.addComponent<Renderer>().mesh = rimName(r);
            });
        for (int i = 0; i < kCars; ++i) {
            float f = float(i);
            Object& m = engine.createObject("Model" + std::to_string(i), chassis);
            auto& renderer = m.addComponent<Renderer>();
            renderer.setSharedMaterial(material);
            if (i == 0) l.TaxiMaterial = &renderer;
            models.push_back(&m);
            l.Meshes.push_back(&m);
            CarLook look;
            look.baseTex = "Tex" + std::to_string(i);
            look.maskTex = "Mask" + std::to_string(i);
            look.tyresFrontPos = {0, -0.2f, 1 + 0.1f * f};
            look.tyresBackPos = {0, -0.2f, -1 - 0.1f * f};
            look.tyresScaleX = 1 + 0.05f * f;
            look.wheelScale = 1 + 0.02f * f;
            look.sloganPosition = {0, 0.5f, 0.01f * f};
            look.sloganXrotation = 2 * f;
            look.sloganScale = 1 + 0.1f * f;
            look.numberPlatePosition = {0, 0, -2 - 0.1f * f};
            l.Looks.push_back(look);
        }
        slogan = &engine.createObject("Slogan", chassis);
        plate = &engine.createObject("Plate", chassis);
        front = &engine.createObject("Front", &car);
        back = &engine.createObject("Back", &car);
        l.TyresFront = front;
        l.TyresBack = back;
        l.Slogan = slogan;
        l.NumberPlate = plate;

        wheelL = &engine.createObject("WheelL", front);
        wheelL->transform().setLocalEulerAngles({15, 0, 0});
        wheelR = &engine.createObject("WheelR", front);
        wheelR->transform().setLocalEulerAngles({0, 180, 0});
        l.Wheelsleft.push_back(wheelL);
        l.Wheelsright.push_back(wheelR);
        for (Object* w : {wheelL, wheelR}) {
            mounts.push_back(&engine.createObject("Mount", w));
            l.RimTransform.push_back(mounts.back());
        }
        engine.createObject("SceneRim", mounts[0]);
        for (int k = 0; k < 2; ++k) {
            tankMounts.push_back(&engine.createObject("TankMount" + std::to_string(k), &car));
            sceneTankRims.push_back(&engine.createObject("SceneTankRim", tankMounts.back()));
            l.TankRimTransform.push_back(tankMounts.back());
            l.LastTankRims.push_back(sceneTankRims.back());
        }
    }

    int shownModel() const { return ::shownModel(models); }
    StateFields state() const { return stateOf(*look); }
};

// Euler angles compared as rotations, so 360 and 0 read the same.
void expectRotation(const Transform& t, Vec3 degrees, const std::string& what) {
    Quat a = t.localRotation(), b = Quat::euler(degrees);
    float d = std::fabs(a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w);
    EXPECT_NEAR(d, 1.0f, 1e-5f) << what << ": got " << t.localEulerAngles().x << "," << t.localEulerAngles().y
                                << "," << t.localEulerAngles().z;
}

TEST(CarLook, StoredLookTable) {
    const Color white = Color::white();
    struct Case {
        const char* what;
        StoredLook stored;
        int model;
        const char* stateCar;
        int rim;
        Color bottom, top;
        float drop, roll;
    } cases[] = {
        {"nothing stored yet", {}, 0, "0", 0, white, white, 0, 0},
        {"red under blue", {2, 1, "FF0000", "0000FF"}, 2, "2", 1, Color::red(), Color(0, 0, 1, 1), 0, 0},
        {"lower-case digits", {1, 0, "ff8000", "00ff00"}, 1, "1", 0, Color(1, 128 / 255.0f, 0), kGreen, 0, 0},
        {"texts that are no colour", {3, 2, "GG0000", "#00FF00"}, 3, "3", 2, white, white, 0, 0},
        {"five digits", {0, 0, "12345", "1234567"}, 0, "0", 0, white, white, 0, 0},
        {"half stance", {0, 0, {}, {}, 0.5f}, 0, "0", 0, white, white, 0.05f, 10},
        {"stance above 1 is 1", {0, 0, {}, {}, 1.7f}, 0, "0", 0, white, white, 0.1f, 20},
        {"stance below 0 is 0", {0, 0, {}, {}, -0.3f}, 0, "0", 0, white, white, 0, 0},
        {"car index one past the models", {kCars, 0, {}, {}, 1}, -1, "none", 0, white, white, 0.1f, 20},
        {"negative car index", {-1, 1}, -1, "none", 1, white, white, 0, 0},
        {"rim index past the templates", {0, 9}, 0, "0", 0, white, white, 0, 0},
        {"negative rim index", {0, -3}, 0, "0", 0, white, white, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CarFixture f(c.stored);
        EXPECT_EQ(f.shownModel(), c.model);
        EXPECT_EQ(f.state(),
                  (std::map<std::string, std::string>{{"car", c.stateCar}, {"rim", std::to_string(c.rim)}}));
        // Colours come from the store whatever car is shown; textures only with a model.
        EXPECT_EQ(f.material.color("_Color"), c.bottom);
        EXPECT_EQ(f.material.color("_Color2"), c.top);
        std::string tex = c.model >= 0 ? "Tex" + std::to_string(c.model) : "SceneTex";
        std::string mask = c.model >= 0 ? "Mask" + std::to_string(c.model) : "SceneMask";
        EXPECT_EQ(f.material.texture("_Car_Tex"), tex);
        EXPECT_EQ(f.material.texture("_Car_Mask"), mask);
        Vec3 p = f.chassis->transform().localPosition();
        EXPECT_NEAR(p.y, kChassisY - c.drop, 1e-6f);
        EXPECT_EQ(p.x, 0.2f);
        EXPECT_EQ(p.z, -0.1f);
        expectRotation(f.wheelL->transform(), {0, 0, c.roll}, "left wheel");
        expectRotation(f.wheelR->transform(), {0, 180, c.roll}, "right wheel");
        std::vector<std::string> rim{rimName(c.rim)};
        EXPECT_EQ(rimsOn(*f.mounts[1]), rim);
    }
}

TEST(CarLook, PerCarPlacementsAndAStanceThatDoesNotAddUp) {
    CarFixture f({3, 0, {}, {}, 0.5f});
    auto near = [](Vec3 a, Vec3 b) { return distance(a, b) < 1e-5f; };
    EXPECT_TRUE(near(f.front->transform().localPosition(), {0, -0.2f, 1.3f}));
    EXPECT_TRUE(near(f.back->transform().localPosition(), {0, -0.2f, -1.3f}));
    EXPECT_TRUE(near(f.front->transform().localScale(), {1.15f, 1.06f, 1.06f}));
    EXPECT_TRUE(near(f.back->transform().localScale(), {1.15f, 1.06f, 1.06f}));
    EXPECT_TRUE(near(f.slogan->transform().localPosition(), {0, 0.5f, 0.03f}));
    expectRotation(f.slogan->transform(), {6, 0, 0}, "slogan");
    EXPECT_TRUE(near(f.slogan->transform().localScale(), {1.3f, 1.3f, 1.3f}));
    EXPECT_TRUE(near(f.plate->transform().localPosition(), {0, 0, -2.3f}));

    // Another car later: its own look, and the stance measured from the first frame's height.
    f.look->UpdateCarsMain(1);
    f.look->UpdateCarsMain(1);
    EXPECT_EQ(f.shownModel(), 1);
    EXPECT_EQ(f.material.texture("_Car_Tex"), "Tex1");
    EXPECT_TRUE(near(f.front->transform().localPosition(), {0, -0.2f, 1.1f}));
    EXPECT_NEAR(f.chassis->transform().localPosition().y, kChassisY - 0.05f, 1e-6f);
    expectRotation(f.wheelR->transform(), {0, 180, 10}, "right wheel");

    // A car that is no model leaves the last look as it was.
    f.look->UpdateCarsMain(kCars);
    EXPECT_EQ(f.shownModel(), -1);
    EXPECT_EQ(f.material.texture("_Car_Tex"), "Tex1");
    EXPECT_TRUE(near(f.front->transform().localPosition(), {0, -0.2f, 1.1f}));
}

TEST(CarLook, RimsOnEveryMountAndTheExtraMountsOnlyForCar6) {
    struct Case {
        const char* what;
        bool display;
        int carIndex;  // a display car's own
        int storedCar;
        bool tankRimsReplaced;
    } cases[] = {
        {"player's car 6", false, 0, 6, true},
        {"player's car 2", false, 0, 2, false},
        {"display car 6", true, 6, 2, true},
        {"display car 2", true, 2, 6, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CarFixture f({c.storedCar, 1, "FF0000", "0000FF", 1}, c.display, c.carIndex);
        f.engine.frame(1.0 / 30);  // the replaced rims go at the end of the first frame
        int shown = c.display ? c.carIndex : c.storedCar;
        EXPECT_EQ(f.shownModel(), shown);
        // Rims already on a mount stay; each mount gets one copy, placed by the template.
        EXPECT_EQ(rimsOn(*f.mounts[0]), (std::vector<std::string>{"SceneRim", "Rim1"}));
        EXPECT_EQ(rimsOn(*f.mounts[1]), std::vector<std::string>{"Rim1"});
        Transform& copy = *f.mounts[1]->transform().child(0);
        EXPECT_EQ(copy.localPosition(), Vec3(0.1f, 0, 0));
        EXPECT_EQ(copy.localScale(), Vec3(1.1f, 1, 1));
        for (size_t k = 0; k < 2; ++k) {
            std::vector<std::string> expected{c.tankRimsReplaced ? "Rim1" : "SceneTankRim"};
            EXPECT_EQ(rimsOn(*f.tankMounts[k]), expected) << "extra mount " << k;
            EXPECT_EQ(f.look->LastTankRims[k].get(), &f.tankMounts[k]->transform().child(0)->object());
        }
        // A display car takes the stored stance and rim, but leaves the body colours alone and
        // writes no run state.
        EXPECT_NEAR(f.chassis->transform().localPosition().y, kChassisY - 0.1f, 1e-6f);
        Color body = c.display ? kGreen : Color::red();
        EXPECT_EQ(f.material.color("_Color"), body);
        EXPECT_EQ(f.state().empty(), c.display);
    }
}

// A rim index that no template has shows rim 0 on every mount, as the garage does: one log line
// for the whole car (extra mounts included), and the stored index is left as it was.
TEST(CarLook, ARimIndexWithoutATemplateShowsRim0WithOneLineAndKeepsTheStore) {
    for (int stored : {kRims, 1000, -3}) {
        SCOPED_TRACE(stored);
        CarFixture f({6, stored});
        f.engine.frame(1.0 / 30);
        for (Object* m : {f.mounts[1], f.tankMounts[0], f.tankMounts[1]})
            EXPECT_EQ(rimsOn(*m), std::vector<std::string>{"Rim0"});
        std::vector<std::string> expected{"Car_Settings_Updater: no rim template " + std::to_string(stored) +
                                          "; rim 0 is shown"};
        EXPECT_EQ(f.engine.recordLog().logLines(), expected);
        EXPECT_EQ(f.engine.store().getInt("ActiveRimIndex"), stored);
    }
}

}  // namespace
