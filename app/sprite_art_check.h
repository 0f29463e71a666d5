#pragma once
// Sprite names against the content's drawings: every name the content gives an image, a sprite
// renderer, an icon, a card, a map node or a look (and every sprite a wiring sets) must have a
// drawing, art/<name>.svg in the same folder. A look's "{}" stands for any text (the hero's
// character), so such a name needs a drawing for at least one text.

#include <filesystem>
#include <set>
#include <string>

#include "platform/content/content_error.h"

namespace yg {

class TypeRegistry;

// The names of the drawings under `folder`/art ("icons/Mead" for art/icons/Mead.svg).
std::set<std::string> ArtNames(const std::filesystem::path& folder);

// One error per sprite name of a .json file under `folder` without a drawing, at its JSON path;
// the kinds of `types` tell which of their fields hold names. Sound clips (an AudioSource's clip,
// a wiring's PlayClip) need a preset in `folder`/sound/presets.txt, checked the same way.
ContentErrors CheckSpriteArt(const std::filesystem::path& folder, const TypeRegistry& types);

// The names of the sound presets and music loops of `folder`/sound/presets.txt.
std::set<std::string> SoundNames(const std::filesystem::path& folder);

}  // namespace yg
