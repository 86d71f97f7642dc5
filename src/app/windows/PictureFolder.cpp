#include "app/windows/PictureFolder.h"

#include <filesystem>
#include <system_error>

#include "ui/basics/Translations.h"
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

// "DOCUMENTS/Quorvex/`name`/", "" without a documents folder.
std::string FolderIn(const char* name) {
  std::string folder = ui::DocumentsFolder();
  if (folder.empty()) return folder;
  if (folder.back() != '/') folder += '/';
  return folder + "Quorvex/" + name + "/";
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

std::string MakeDocumentsFolder(std::string& folder, const char* name) {
  folder = FolderIn(name);
  if (folder.empty()) return ui::Translate("MainWindow", "There is no documents folder to save in");
  const std::filesystem::path path = std::filesystem::u8path(folder);
  std::error_code error;
  if (std::filesystem::is_directory(path, error)) return "";
  // Every level that is missing; a file in the way, or a folder that takes nothing, says why.
  std::filesystem::create_directories(path, error);
  if (!error && std::filesystem::is_directory(path, error)) return "";
  if (!error) error = std::make_error_code(std::errc::not_a_directory);
  return ui::Substitute(ui::Translate("MainWindow", "Cannot make the folder \"%1\": %2"),
                        {folder.substr(0, folder.size() - 1), error.message()});
}

}  // namespace app
