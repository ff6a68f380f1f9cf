#pragma once

class Engine;

/// Creates the process-wide services' objects (experience, sound). Every scene builder calls
/// this first, so that their first-frame steps come before any other in the scene; a copy
/// destroys itself where a live service already exists.
void buildSharedServices(Engine& engine);

/// The experience-and-level service object (with the "MainCNV" canvas it needs for notices).
void buildExperienceService(Engine& engine);
/// The sound manager object with its effects and music sources.
void buildSoundManager(Engine& engine);
