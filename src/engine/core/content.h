#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/node.h"

// The game's read-only files, named by their path below the content folder
// ("scenes/Level1.yaml"). That folder is "content" beside the program.
namespace talvoro::content {

// The folder that holds the running program.
std::string ProgramFolder();

// Also looks in `folder`, before the others. `label` stands for it in error messages.
void AddRoot(std::string folder, std::string label);

// The file's place on disk. A path that could leave the content folder is never found.
std::optional<std::string> Locate(std::string_view path);
bool Exists(std::string_view path);
std::optional<std::string> ReadText(std::string_view path);

// Parsed once and kept until `ForgetParsed`. Throws ContentError when missing or malformed.
Node ReadYaml(std::string_view path);
void ForgetParsed();

// The sorted names of the files below `folder` with that extension, less folder and extension.
std::vector<std::string> List(std::string_view folder, std::string_view extension);

}  // namespace talvoro::content
