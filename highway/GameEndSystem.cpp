/*
 * Drives a highway run through its states: standing on the home screen, driving, ended, and
 * settled on the end screen. The car is held and released through the driver's game_over, while
 * endgame keeps a run from ending twice. A crash or a catch goes through endRun, whose delay leads
 * to Endgame and then to Endgame_Calculations, which credits the run. Restart and revive both use
 * clearEnd to cancel a delay still running. A restart zeroes the run's counters; a revive keeps
 * them and relies on the settled totals so that nothing is credited twice.
 */
#include "highway/GameEndSystem.h"

#include <algorithm>

#include "highway/AbilitySystem.h"
#include "highway/CurrencySystem.h"
#include "highway/OverallRankingSystem.h"
#include "highway/PickUpSystem.h"
#include "highway/RoadSpawner.h"
#include "highway/TestCharacterController.h"
#include "highway/Test_Floating_Origin.h"
#include "highway/Test_HighScore.h"
#include "platform/Animator.h"
#include "platform/Camera.h"
#include "platform/Device.h"
#include "platform/Engine.h"
#include "platform/GameServices.h"
#include "platform/ParticleEffect.h"
#include "platform/Physics.h"
#include "platform/Text.h"
#include "progression/LevelUIManager.h"
#include "progression/MissionsSystem.h"
#include "shell/Car_Settings_Updater.h"
#include "shell/SoundManager.h"

namespace {

constexpr double kEndScreenDelaySeconds = 1;
constexpr double kIntroSeconds = 1;
constexpr int kStartLane = 2;
constexpr Vec3 kStartPosition{0, 0.5f, 0};
constexpr float kIntroRestartSpeed = 5;
constexpr float kCrashRestartSpeed = 10;

}  // namespace

// The names are part of the contract: play_button schedules "restart_button" by this string, so
// renaming it here alone would break the delayed start.
void GameEndSystem::onCreate() {
    operation("play_button", [this] { play_button(); });
    operation("restart_button", [this] { restart_button(); });
    operation("revived", [this] { revived(); });
    operation("play_OpenWorld", [this] { play_OpenWorld(); });
    operation("OpenWorld_button", [this] { OpenWorld_button(); });
    operation("shop_button", [this] { shop_button(); });
    operation("settings_button", [this] { settings_button(); });
    operation("rank_button", [this] { rank_button(); });
    operation("ConnectToGameServices", [this] { ConnectToGameServices(); });
    operation("Collision_CopCatch", [this] { Collision_CopCatch(); });
    operation("Endgame", [this] { Endgame(); });
    operation("Endgame_Calculations", [this] { Endgame_Calculations(); });
}

void GameEndSystem::onStart() {
    CSU = getComponent<Car_Settings_Updater>();
    ABS = getComponent<AbilitySystem>();
    THS = getComponent<Test_HighScore>();
    currency_system = getComponent<CurrencySystem>();
    controller = getComponent<TestCharacterController>();
    _overallRankingSystem = GameManager ? GameManager->getComponent<OverallRankingSystem>() : nullptr;

    // The car stands until restart_button clears this flag.
    if (require(controller, "GameEndSystem: the car's TestCharacterController")) controller->game_over = true;
    highscore = engine().store().getInt("HighScore");
    engine().gameServices().activate();
    signIn(false);
}

void GameEndSystem::signIn(bool interactive) {
    engine().gameServices().authenticate(interactive ? SignInMode::Interactive : SignInMode::Silent, *this,
                                         [this](SignInStatus status) { ProcessAuthentication(status); });
}

void GameEndSystem::ProcessAuthentication(SignInStatus status) {
    // Set before the label is checked, so rank_button knows the result even when LogText is
    // absent.
    GameServicesAuthenticated = status == SignInStatus::Success;
    if (!require(LogText, "GameEndSystem: LogText")) return;
    LogText->text = GameServicesAuthenticated
                        ? std::string("Google Play sign in Succefull")
                        : "Google Play sign Failed: " + std::string(signInStatusName(status));
}

void GameEndSystem::show(const Handle<Object>& o, bool shown, const char* what) {
    // An empty handle skips this one switch only, so callers can work through their whole list of
    // controls.
    if (require(o, what)) o->setActive(shown);
}

void GameEndSystem::showCarBody(bool body) {
    if (!require(CSU, "GameEndSystem: the car's Car_Settings_Updater")) return;
    show(CSU->CarChasisHolder, body, "GameEndSystem: the CarChasisHolder of the car look");
    show(CSU->Drivechain, !body, "GameEndSystem: the Drivechain of the car look");
}

// --- the end of a run ---------------------------------------------------------------------------

void GameEndSystem::onCollisionEnter(const Collision& collision) {
    // The endgame test makes the first obstruction the only one that counts: further hits during
    // the delay raise no second event, sound or vibration.
    if (!collision.object().compareTag("Obstruction") || endgame) return;
    endedBy = collision.object().path();
    RestartSpeed = kCrashRestartSpeed;
    showCarBody(false);

    // The crash proper: the escape charge goes, the crash sound, the run ends, smoke.
    if (require(ABS, "GameEndSystem: the car's AbilitySystem")) ABS->UseEscapeCopsAbility();
    if (SoundManager::Instance) {
        SoundManager::Instance->StopSound();
        SoundManager::Instance->PlaySound(_crashSoundClip);
    }
    endRun();
    if (require(SmokeBurst, "GameEndSystem: SmokeBurst")) SmokeBurst->play();

    engine().device().vibrate();
    collision.object().setActive(false);

    const int score = require(THS, "GameEndSystem: the car's Test_HighScore") ? THS->scoreInt : 0;
    // The comparison uses the best from the start of the run, because the store follows the score
    // while a record is being driven. With 500 at the start and a crash at 620, the store can
    // already hold 620, and a comparison with it would find no record.
    if (score > highscore)
        NewHighScoreEvent.invoke();
    else if (require(PUS, "GameEndSystem: PUS") && PUS->CopIsChasing)
        CopCrashEvent.invoke();
    else
        CrashEvent.invoke();
}

void GameEndSystem::Collision_CopCatch() {
    if (endgame) return;
    endedBy = "police";
    endRun();
}

void GameEndSystem::endRun() {
    endgame = true;
    if (require(controller, "GameEndSystem: the car's TestCharacterController")) controller->game_over = true;
    // An earlier wait is stopped first, so at most one end screen is pending.
    stopRoutine(endGameDelay_);
    endGameDelay_ = startRoutine(EndGameDelay());
}

Routine GameEndSystem::EndGameDelay() {
    co_await Wait::seconds(kEndScreenDelaySeconds);
    // This routine is about to finish, so its id is dropped and a later clearEnd holds no stale
    // one.
    endGameDelay_ = 0;
    Endgame();
}

void GameEndSystem::Endgame() {
    // The boards are evaluated before the run's coins and distance reach them, so those count
    // at the next evaluation.
    if (require(_LUIM, "GameEndSystem: _LUIM")) _LUIM->updateLevelProgressDisplay();
    show(endgame_ui, true, "GameEndSystem: endgame_ui");
    show(reviveButton, !revivedThisRun, "GameEndSystem: reviveButton");
    show(AdditionalAbilitybutton, false, "GameEndSystem: AdditionalAbilitybutton");
    if (require(controller, "GameEndSystem: the car's TestCharacterController"))
        show(controller->breakButton, false, "GameEndSystem: the controller's breakButton");
    show(pause_Button, false, "GameEndSystem: pause_Button");
    if (require(run_curreny_text, "GameEndSystem: run_curreny_text") &&
        require(currency_system, "GameEndSystem: the car's CurrencySystem"))
        run_curreny_text->text = std::to_string(currency_system->run_amount);
    if (require(Score_Text, "GameEndSystem: Score_Text") &&
        require(THS, "GameEndSystem: the car's Test_HighScore"))
        Score_Text->text = std::to_string(THS->scoreInt);
    // HighScore is the stored best as the run ends and is what gets reported in
    // Endgame_Calculations, so it must be read before that call. The lower-case highscore still
    // holds the best from the run's start.
    HighScore = engine().store().getInt("HighScore");
    if (require(HighScore_text, "GameEndSystem: HighScore_text"))
        HighScore_text->text = std::to_string(HighScore);
    Endgame_Calculations();
}

void GameEndSystem::Endgame_Calculations() {
    const int coins = currency_system ? currency_system->run_amount : 0;
    const int distance = THS ? THS->scoreInt : 0;
    MissionsSystem* board = MissionsSystem::MSinstance.get();
    if (require(board, "GameEndSystem: the highway mission board")) {
        // Only the part not yet credited is added. A run that ends with 40 coins credits 40;
        // revived and ended again at 55, it credits 15. A total below the settled one credits 0
        // instead of a negative amount.
        board->AddCoins(std::max(0, coins - settledRunCoins));
        board->AddDistanceDriven(std::max(0, distance - settledRunDistance));
    }
    settledRunCoins = coins;
    settledRunDistance = distance;
    if (require(_overallRankingSystem, "GameEndSystem: the OverallRankingSystem of GameManager")) {
        // ResetValues comes second, so the counters it zeroes are still whole while
        // ScoreCalculator runs.
        _overallRankingSystem->ScoreCalculator();
        _overallRankingSystem->ResetValues();
    }
    engine().gameServices().reportScore(leaderboard_highway_distance_record, HighScore);
}

// --- starting, restarting and reviving ----------------------------------------------------------

void GameEndSystem::play_button() {
    highscore = engine().store().getInt("HighScore");
    show(welcome_ui_dynamic, false, "GameEndSystem: welcome_ui_dynamic");
    if (StartCarAnim) {
        StartCarAnim->setBool("Play", true);
        if (require(SmokeBurst, "GameEndSystem: SmokeBurst")) SmokeBurst->play();
        // Only the restart waits for the intro. The lines after this branch run at once, so the
        // reward control is gone and the extra-ability holder is up while the intro still plays.
        invoke("restart_button", kIntroSeconds);
    } else {
        restart_button();
    }
    show(RewardHomeScreenButton, false, "GameEndSystem: RewardHomeScreenButton");
    show(AdditionalAbilitybutton, true, "GameEndSystem: AdditionalAbilitybutton");
    if (require(ABS, "GameEndSystem: the car's AbilitySystem")) ABS->AdditionalAbilityButton();
}

void GameEndSystem::clearEnd() {
    // A restart or revive can arrive during the delay. Left running, the wait would open the end
    // screen over the resumed run and settle it early.
    stopRoutine(endGameDelay_);
    endGameDelay_ = 0;
    endgame = false;
    endedBy.clear();
    if (require(PUS, "GameEndSystem: PUS")) PUS->stoppedAtRed = false;
    // Both callers set their own movementSpeed after clearEnd, so whatever speed the release
    // leaves behind is overwritten.
    if (controller && controller->isBraking) controller->BreakPadUp();
}

void GameEndSystem::restart_button() {
    highscore = engine().store().getInt("HighScore");
    show(welcome_ui_dynamic, false, "GameEndSystem: welcome_ui_dynamic");
    show(pause_Button, true, "GameEndSystem: pause_Button");
    if (Object* introCar = StartCar.get()) {
        engine().destroy(*introCar);
        // Emptying the handle makes this block run once. The first restart uses speed 5; after a
        // crash has set RestartSpeed to 10, later restarts keep 10.
        StartCar.reset();
        if (require(MainCam, "GameEndSystem: MainCam")) MainCam->setFieldOfView(introFieldOfView);
        RestartSpeed = kIntroRestartSpeed;
    }
    if (require(THS, "GameEndSystem: the car's Test_HighScore")) THS->ResetScore();
    if (require(currency_system, "GameEndSystem: the car's CurrencySystem")) currency_system->run_amount = 0;
    // The settled totals must be zeroed together with the run's counters. If 40 coins stayed
    // settled from the last run, a new run of 30 would credit max(0, 30 - 40), which is 0.
    settledRunCoins = 0;
    settledRunDistance = 0;
    revivedThisRun = false;
    showCarBody(true);
    engine().log("Game Restarted");
    clearEnd();
    // The world is shifted back before the car is placed, so the start position set below is the
    // one that stands.
    if (require(FloatingOrigin, "GameEndSystem: FloatingOrigin")) FloatingOrigin->resetToOrigin();
    if (require(controller, "GameEndSystem: the car's TestCharacterController")) {
        // Lane 2 with no lane change running: a swipe made on the end or home screen is dropped.
        controller->stopInLane(kStartLane);
        controller->hPosition = 0;
        transform().setPosition(kStartPosition);
        transform().setRotation(Quat{});
        controller->movementSpeed = RestartSpeed;
    }
    if (require(RS, "GameEndSystem: RS")) RS->ClearRoads();
    // By now the lane, position, speed and roads are those of the new run, so the car can be let
    // go.
    if (controller) controller->game_over = false;
    if (PUS) PUS->CancelCopChase();
    show(endgame_ui, false, "GameEndSystem: endgame_ui");
    show(AdditionalAbilitybutton, true, "GameEndSystem: AdditionalAbilitybutton");
}

void GameEndSystem::revived() {
    if (revivedThisRun) {
        engine().log("revived: this run has been revived once already");
        return;
    }
    revivedThisRun = true;
    // The bar for a new best now includes what this run stored before it ended: if it reached 620,
    // the next crash must come above 620 to raise NewHighScoreEvent again.
    highscore = engine().store().getInt("HighScore");
    clearEnd();
    if (require(controller, "GameEndSystem: the car's TestCharacterController")) {
        // On in the lane the car stopped in: a lane change asked for on the end screen is dropped.
        controller->stopInLane(controller->laneAtCar());
        controller->game_over = false;
        controller->movementSpeed = reviveSpeed;
    }
    if (PUS) PUS->CancelCopChase();
    show(AdditionalAbilitybutton, true, "GameEndSystem: AdditionalAbilitybutton");
    if (require(ABS, "GameEndSystem: the car's AbilitySystem")) ABS->AdditionalAbilityButton();
}

// --- the other buttons --------------------------------------------------------------------------

void GameEndSystem::play_OpenWorld() { engine().loadScene("OpenWorldTest"); }

void GameEndSystem::OpenWorld_button() {
    // Time scale is restored before loading, so leaving a paused or slowed game does not carry
    // that scale along.
    engine().setTimeScale(1);
    engine().loadScene("OpenWorldTest");
}

void GameEndSystem::shop_button() {
    engine().setTimeScale(1);
    engine().loadScene("Shop_Scene");
}

void GameEndSystem::settings_button() {
    show(settigns_ui_static, true, "GameEndSystem: settigns_ui_static");
    show(settigns_ui_dynamic, true, "GameEndSystem: settigns_ui_dynamic");
}

void GameEndSystem::rank_button() {
    // When not signed in, a press only starts the sign-in. ProcessAuthentication records the
    // result without opening the leaderboards, so that takes another press.
    if (GameServicesAuthenticated)
        engine().gameServices().showLeaderboards();
    else
        signIn(true);
}

void GameEndSystem::ConnectToGameServices() { signIn(true); }

void GameEndSystem::writeState(StateWriter& out) const {
    out.field("endgame", endgame);
    out.field("ended_by", endedBy.empty() ? "none" : endedBy);
    // Reads false when the panel handle is empty, and also when a parent of the panel is hidden.
    out.field("home", welcome_ui_dynamic && welcome_ui_dynamic->activeInHierarchy());
    out.field("revived", revivedThisRun);
}
