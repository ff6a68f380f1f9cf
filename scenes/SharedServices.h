#pragma once

class Engine;
class Object;
class PlayerLevelSystem;
class SoundManager;

/// What the experience service's builder made. Valid while the scene is being built.
struct ExperienceService {
    PlayerLevelSystem* service = nullptr;  // this scene's copy: it removes itself where a live one exists
    Object* mainCanvas = nullptr;          // the scene's "MainCNV" canvas (tag Canvas::mainTag)
};

/// What the shared services' builder made, for the scene's other builders to wire to (the
/// interface under the "MainCNV" canvas). Valid while the scene is being built.
struct SharedServices {
    PlayerLevelSystem* experience = nullptr;
    SoundManager* sound = nullptr;
    Object* mainCanvas = nullptr;
};

/// Sets the localization system's locales (kSceneLocales) and creates the process-wide services'
/// objects (experience, sound). Every scene builder calls this first, so that their first-frame steps come
/// before any other in the scene; a copy destroys itself where a live service already exists.
SharedServices buildSharedServices(Engine& engine);

/// The experience-and-level service object, and the "MainCNV" canvas it needs for notices
/// (made unless the scene already has one).
ExperienceService buildExperienceService(Engine& engine);
/// The sound manager object with its one audio source, on which every effect plays.
SoundManager& buildSoundManager(Engine& engine);
