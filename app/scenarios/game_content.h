#pragma once
// The composition root of the game's kinds and content.

#include <filesystem>
#include <iosfwd>
#include <string>

#include "platform/content/content_error.h"
#include "platform/content/content_loader.h"

namespace yg {

class Engine;
class TypeRegistry;

// Registers the kinds of every game subsystem (the platform's own are always there).
void RegisterGameKinds(TypeRegistry& types);

// The game's content folder when none is given: the first of ContentPlaces() that can be read
// (see content_folder.h; FindContentFolder tells why none can).
std::filesystem::path DefaultContentFolder();

// Registers the game's kinds and loads `folder` into `engine`. Returns the errors. Energy that
// does not outlive the process (no preferences file) is filled, as on a first launch.
ContentErrors LoadGameContent(Engine& engine, const std::filesystem::path& folder, ContentStats* stats = nullptr);

// Prints errors one per line and a count; nothing when there are none.
void PrintContentErrors(const ContentErrors& errors, std::ostream& out);

// Makes `id` the character the next run plays (the shared value "CurrentCharacter"); empty when
// fine, else why not (a character the content lacks is named with the ones it has).
std::string ChooseCharacter(Engine& engine, const std::string& id);

}  // namespace yg
