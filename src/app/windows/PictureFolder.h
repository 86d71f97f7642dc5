// The folders the program's save dialogs offer first: "Quorvex" in the user's documents folder,
// then "Planets" for the screenshots, "Shots" for the shots and "Takes" for the takes, each path
// with a trailing '/'.
#pragma once

#include <string>

namespace app {

// Sets `folder` to "Quorvex/`name`/" under the platform's documents folder ("" when there is
// none) and creates the two levels below it that are missing, one level each; a level that
// cannot be created is passed over silently (the dialog then opens where the platform chooses,
// and a take cannot be saved there). Answers whether there was a documents folder.
bool EnsureDocumentsFolder(std::string& folder, const char* name);

// The screenshots' folder: EnsureDocumentsFolder with "Planets".
bool EnsurePictureFolder(std::string& folder);

}  // namespace app
