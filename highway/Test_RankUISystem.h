#pragma once
#include "platform/Component.h"

class Text;

/// The rank panel: each time it is shown it displays the stored best distance "HighScore";
/// its close control hides both of its parts. Sits on the part that closing hides last, so
/// showing the panel again shows the best as it is then.
class Test_RankUISystem : public Component {
public:
    /// Shows "HighScore" in decimal (scene; may be absent, the panel then shows nothing).
    Handle<Text> MyHighScore;
    /// One part of the panel (scene); hidden second.
    Handle<Object> Rank_ui_Static;
    /// The other part of the panel (scene); hidden first.
    Handle<Object> Rank_ui_Dynamic;

    /// The close control: hides Rank_ui_Dynamic, then Rank_ui_Static.
    void Button_ColoseRank();

protected:
    void onCreate() override;  // registers Button_ColoseRank as an operation
    /// The panel is shown: MyHighScore, if present, shows the stored best.
    void onEnable() override;
};
