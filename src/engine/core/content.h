#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/node.h"

// The game's read-only files, named by their path below the content folder
// ("scenes/Level1.yaml"). That folder is "content" beside the program.
//
// A file that the build listed there (see content_list.h) is checked as it is read, and one that
// is not as the build wrote it, or is gone, throws DamagedFile. Read as they are: a file that the
// list doesn't know of, put there by hand since, and one below a folder that is a link into the
// sources, which may change without a build. A folder added with `AddRoot` is checked only if it
// has a list of its own.
namespace talvoro::content {

// Unlike other mistakes in content, nothing may carry on without the file.
class DamagedFile : public ContentError {
public:
    using ContentError::ContentError;
};

// For the build's own tools, which read the content folder while they make it, before its list
// is written: from now on nothing is checked.
void ReadUnchecked();

// The folder that holds the running program.
std::string ProgramFolder();

// Also looks in `folder`, before the others. `label` stands for it in error messages.
void AddRoot(std::string folder, std::string label);

// The file's place on disk, checked the first time. A path that could leave the content folder is
// never found.
std::optional<std::string> Locate(std::string_view path);
bool Exists(std::string_view path);
// The file's bytes, checked as they are read.
std::optional<std::string> ReadText(std::string_view path);

// Parsed once and kept until `ForgetParsed`. Throws ContentError when missing or malformed.
Node ReadYaml(std::string_view path);
void ForgetParsed();

// The sorted names of the files below `folder` with that extension, less folder and extension.
std::vector<std::string> List(std::string_view folder, std::string_view extension);

}  // namespace talvoro::content
