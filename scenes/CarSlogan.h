#pragma once

class Engine;
class Object;
class Slogan_Editor;

/// The name the slogan is stored under, for the garage and every play car alike.
inline constexpr const char* sloganKey = "SloganSave";

/// Makes the car rig's `slogan` object a label and puts a Slogan_Editor on `holder` that shows
/// the stored slogan on it at its first frame. The garage wires the editor's input field and
/// car afterwards; a play car needs nothing more.
Slogan_Editor& buildCarSlogan(Engine& engine, Object& holder, Object& slogan);
