// The folder the screenshot command offers first: the user's documents folder, then
// "Quorvex", then "Planets", each with a trailing '/'.
#pragma once

#include <string>

namespace app {

// Sets `folder` to the picture folder's path from the platform's documents folder ("" when
// there is none) and creates the two levels below it that are missing, one level each; a
// level that cannot be created is passed over silently (the save dialog then opens where the
// platform chooses). Answers whether there was a documents folder.
bool EnsurePictureFolder(std::string& folder);

}  // namespace app
