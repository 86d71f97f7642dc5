// The folders the program's save dialogs offer first: "Quorvex" in the user's documents folder,
// then "Planets" for the screenshots, "Shots" for the shots and "Takes" for the takes, each path
// with a trailing '/'.
#pragma once

#include <string>

namespace app {

// Sets `folder` to "Quorvex/`name`/" under the platform's documents folder ("" when there is
// none) and creates the two levels below it that are missing, one level each; a level that
// cannot be created is passed over silently (the dialog then opens where the platform chooses).
// Answers whether there was a documents folder. What the window does as it starts: a documents
// folder that is not there is not made just because the program ran.
bool EnsureDocumentsFolder(std::string& folder, const char* name);

// The screenshots' folder: EnsureDocumentsFolder with "Planets".
bool EnsurePictureFolder(std::string& folder);

// As EnsureDocumentsFolder, but for a file the user is saving now: every missing level is made,
// the documents folder itself included. Answers "" once the folder is there, else why not (the
// system's reason, or that there is no documents folder), in the desktop's language.
std::string MakeDocumentsFolder(std::string& folder, const char* name);

}  // namespace app
