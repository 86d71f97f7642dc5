#include "app/windows/PictureFolder.h"

#include <filesystem>
#include <system_error>

#include "ui/files/DocumentsFolder.h"

namespace app {

namespace {

// Appends a folder's name to `folder` and creates the folder when it is not there.
void AddLevel(std::string& folder, const char* name) {
  folder += name;
  const std::filesystem::path path = std::filesystem::u8path(folder);
  std::error_code error;
  if (!std::filesystem::is_directory(path, error)) std::filesystem::create_directory(path, error);
}

}  // namespace

bool EnsureDocumentsFolder(std::string& folder, const char* name) {
  folder = ui::DocumentsFolder();
  if (folder.empty()) return false;
  if (folder.back() != '/') folder += '/';
  AddLevel(folder, "Quorvex");
  folder += '/';
  AddLevel(folder, name);
  folder += '/';
  return true;
}

bool EnsurePictureFolder(std::string& folder) {
  return EnsureDocumentsFolder(folder, "Planets");
}

}  // namespace app
