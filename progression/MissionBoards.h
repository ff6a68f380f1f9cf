#pragma once
#include <vector>

class MissionBoard;

/// The mission boards of the loaded scene, for the level panel, which evaluates whichever
/// exist without knowing their kinds (the open-world board lives in a folder above this one).
/// A board registers itself when it becomes its scene's board; one that was destroyed or went
/// with an unloaded scene drops out by itself.
class MissionBoards {
public:
    /// Registers a live board; registering one twice keeps one entry. Main thread only.
    static void add(MissionBoard& board);
    /// The boards still present, in the order they registered (a scene that holds both creates
    /// the highway board first, so it is evaluated first).
    static std::vector<MissionBoard*> live();
    /// Evaluates every live board (MissionBoard::CheckProgress), in that order; none is fine.
    static void checkAll();
};
