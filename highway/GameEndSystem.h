#pragma once
#include <cstdint>
#include <string>

#include "platform/Component.h"
#include "platform/Event.h"

class AbilitySystem;
class Animator;
class Camera;
class Car_Settings_Updater;
class CurrencySystem;
class LevelUIManager;
class OverallRankingSystem;
class ParticleEffect;
class PickUpSystem;
class RoadSpawner;
class TestCharacterController;
class Test_Floating_Origin;
class Test_HighScore;
class Text;
enum class SignInStatus;

/// The flow of a highway run, on the player's car beside the driver, the pick-up, ability,
/// coin, score and car-look components: the home screen that holds the car at scene start, the
/// start through the intro car, the end of a run (a crash into an "Obstruction" or a police catch
/// at a light), the end screen one second of scaled time later with the run settled, restart,
/// revive, and the home screen's other buttons. Reads the stored best "HighScore" (int).
///
/// A run ends once: while `endgame` is set a further crash or catch changes nothing. A restart or
/// revive clears it, cancels an end screen still pending, and releases a brake held when the run
/// ended (the hidden brake control can no longer release it, and a held brake would keep the
/// speed from rising and board the next passenger without braking).
class GameEndSystem : public Component {
public:
    /// The run has ended: from a crash or a catch until the next restart or revive. Read by the
    /// pick-up component.
    bool endgame = false;
    /// What ended the run while `endgame` holds: the path of the "Obstruction" the car hit, or
    /// "police" for a catch at a light; "" while a run goes on.
    std::string endedBy;

    // --- set by the scene ---------------------------------------------------------------------
    /// The end screen.
    Handle<Object> endgame_ui;
    /// The home screen's panel: shown at scene start, hidden by play and restart.
    Handle<Object> welcome_ui_dynamic;
    /// The two parts of the settings panel, shown by settings_button (closed elsewhere).
    Handle<Object> settigns_ui_static;
    Handle<Object> settigns_ui_dynamic;
    /// The pause control: shown at restart, hidden on the end screen.
    Handle<Object> pause_Button;
    /// The car's pick-up component: chase state, `stoppedAtRed`, CancelCopChase, run counters.
    Handle<PickUpSystem> PUS;
    /// End screen labels: the run's score, the run's coins, the stored best.
    Handle<Text> Score_Text;
    Handle<Text> run_curreny_text;
    Handle<Text> HighScore_text;
    /// Shifts the world back to the origin at restart.
    Handle<Test_Floating_Origin> FloatingOrigin;
    /// Clears the content of every road segment at restart.
    Handle<RoadSpawner> RS;
    /// The intro car's state machine, receiving the boolean "Play"; may be absent.
    Handle<Animator> StartCarAnim;
    /// The intro car, destroyed by the first restart; may be absent.
    Handle<Object> StartCar;
    /// Played at the intro car's start and at a crash.
    Handle<ParticleEffect> SmokeBurst;
    /// The home screen's daily-reward control, hidden by play.
    Handle<Object> RewardHomeScreenButton;
    /// Raised at a crash, exactly one of them: a new best (the run's score above the best as it
    /// was when the run began; a tie is none), else a crash during a chase, else a plain crash.
    Event<> CrashEvent;
    Event<> CopCrashEvent;
    Event<> NewHighScoreEvent;
    /// The crash sound, played through the sound manager.
    std::string _crashSoundClip;
    /// The scene's game-manager object; its OverallRankingSystem is taken at the first frame.
    Handle<Object> GameManager;
    /// Its field of view becomes 70 when the intro car is removed.
    Handle<Camera> MainCam;
    /// The holder of the car's extra-ability control: shown at play, restart and revive, hidden
    /// on the end screen.
    Handle<Object> AdditionalAbilitybutton;
    /// Shows the result of the last sign-in.
    Handle<Text> LogText;
    /// The end screen's revive control: shown on a run's first end screen, hidden on the next
    /// one of the same run (a run is revived once; restart offers it again).
    Handle<Object> reviveButton;
    /// The level panel: re-evaluates the mission boards at the end of a run.
    Handle<LevelUIManager> _LUIM;

    // --- run state ----------------------------------------------------------------------------
    /// Taken from the car at the first frame (`_overallRankingSystem` from GameManager).
    Handle<CurrencySystem> currency_system;
    Handle<Test_HighScore> THS;
    Handle<TestCharacterController> controller;
    Handle<AbilitySystem> ABS;
    Handle<Car_Settings_Updater> CSU;
    Handle<OverallRankingSystem> _overallRankingSystem;
    /// The stored best as read when the end screen opened; shown and reported.
    int HighScore = 0;
    /// The stored best as read when the current run began (scene start, play, restart, revive).
    int highscore = 0;
    /// The speed a restart gives the car: 10 at first, 5 once the intro car is removed, 10 again
    /// from the first crash into an obstruction (a police catch leaves it).
    float RestartSpeed = 10;
    /// The last sign-in succeeded.
    bool GameServicesAuthenticated = false;
    /// What the mission board has been credited with from the current run: a revived run is
    /// settled again at its end, and only what it added since counts.
    int settledRunCoins = 0;
    int settledRunDistance = 0;
    /// The current run has been revived; a second revive is refused. Restart clears it.
    bool revivedThisRun = false;

    /// Leaderboard that receives the best distance at each end of a run (configuration).
    static constexpr const char* leaderboard_highway_distance_record = "leaderboard_highway_distance_record";
    static constexpr float introFieldOfView = 70;
    static constexpr float reviveSpeed = 7;

    // --- operations ---------------------------------------------------------------------------
    /// The home screen's play control: hides the home screen; with an intro car, sets its "Play",
    /// plays SmokeBurst and calls restart_button by name 1 s of scaled time later, else restarts
    /// at once; then hides the reward control, shows the extra-ability holder and keeps the
    /// car's own extra button.
    void play_button();
    /// A new run: the first removes the intro car (speed 5, field of view 70). Score and run
    /// coins 0, body shown, "Game Restarted" logged, world shifted back, car at (0, 0.5, 0) in
    /// lane 2 with no lane change running at RestartSpeed, every segment cleared, the car driving, a chase
    /// ended, the end screen hidden.
    void restart_button();
    /// Continues the ended run where it stopped at speed 7, in the lane it stopped in with no
    /// lane change running; score, run coins, position, road and the shown end screen stay as
    /// they are. Once per run: a second call before the next restart only logs "revived: this
    /// run has been revived once already" (a free, endless revive would make the best
    /// distance meaningless).
    void revived();
    /// Loads "OpenWorldTest", the time scale unchanged.
    void play_OpenWorld();
    /// Sets the time scale to 1, then loads "OpenWorldTest".
    void OpenWorld_button();
    /// Sets the time scale to 1, then loads "Shop_Scene".
    void shop_button();
    /// Shows both parts of the settings panel.
    void settings_button();
    /// Signed in: opens the leaderboards screen; otherwise starts an interactive sign-in.
    void rank_button();
    /// Starts an interactive sign-in.
    void ConnectToGameServices();
    /// The result of a sign-in (called by the game-services client on the main thread): success
    /// shows "Google Play sign in Succefull", any other status "Google Play sign Failed: " and
    /// the status name.
    void ProcessAuthentication(SignInStatus status);
    /// A police catch at a light (called by the pick-up component): the run ends and the end
    /// screen follows 1 s later; no sound, effect or event. Nothing once the run has ended.
    void Collision_CopCatch();
    /// The end screen, 1 s after the end: mission boards evaluated, end screen shown (its revive
    /// control only while the run has not been revived), the extra-ability holder, brake and
    /// pause controls hidden, the labels filled, then the run
    /// settled (Endgame_Calculations).
    void Endgame();
    /// Settles the run, in this order: the run's coins, then its distance, to the mission board
    /// (what was not yet credited); the bests and the overall score; the pick-up component's run
    /// counters zeroed; the best reported to the distance leaderboard.
    void Endgame_Calculations();

    /// `endgame`, `ended_by` (endedBy, "none" while a run goes on), `home` (the home screen
    /// is up) and `revived` (the run has used its revive).
    void writeState(StateWriter& out) const override;

protected:
    void onCreate() override;  // registers the operations
    /// Takes the collaborators, holds the car, reads the best, activates the game-services
    /// client and starts a silent sign-in.
    void onStart() override;
    /// An "Obstruction" while the run goes on is a crash: restart speed 10, the body swapped for
    /// the drivetrain, escape charge dropped, crash sound, run ended, end screen pending, smoke,
    /// vibration, the obstruction hidden, then one of the three events.
    void onCollisionEnter(const Collision& collision) override;

private:
    /// Ends the run and starts the 1-second wait for the end screen.
    void endRun();
    /// Stops a pending end screen, and releases a brake the end left held.
    void clearEnd();
    void signIn(bool interactive);
    void showCarBody(bool body);
    void show(const Handle<Object>& o, bool shown, const char* what);
    Routine EndGameDelay();

    uint64_t endGameDelay_ = 0;  // the running EndGameDelay, 0 when none
};
