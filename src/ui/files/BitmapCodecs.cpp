/*
 * Lists the image extensions a bitmap can be written as, maps a path to its container, and builds
 * the translated file system errors. FileExtension takes the text from the last dot, unless a '/'
 * follows that dot; ContainerForFile lowercases it and scans the table in order for an equal
 * extension.
 */
#include "ui/files/BitmapCodecs.h"

#include <algorithm>
#include <array>

namespace ui {

namespace {

// Both spellings of JPEG and TIFF have entries; ".ico" and ".hdp" are written as PNG.
constexpr std::array<TBitmapCodec, 9> Codecs{{
    {".bmp", "Bitmaps", TImageContainer::Bmp},
    {".jpg", "JPEG Images", TImageContainer::Jpeg},
    {".jpeg", "JPEG Images", TImageContainer::Jpeg},
    {".png", "PNG Images", TImageContainer::Png},
    {".gif", "GIF Images", TImageContainer::Gif},
    {".tif", "TIFF Images", TImageContainer::Tiff},
    {".tiff", "TIFF Images", TImageContainer::Tiff},
    {".ico", "Icons", TImageContainer::Png},
    {".hdp", "WMP Images", TImageContainer::Png},
}};

char LowerAscii(char c) {
  // Only ASCII letters change; every other byte, UTF-8 included, stays as it is.
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

}  // namespace

std::span<const TBitmapCodec> BitmapCodecs() {
  return Codecs;
}

std::string FileExtension(std::string_view path) {
  const size_t dot = path.rfind('.');
  const size_t slash = path.rfind('/');
  // "/a.b/picture" has its dot at 2 and its slash at 4, so it gets no extension; "photo.JPG" gives
  // ".JPG", and "name." gives ".", which no codec matches.
  if (dot == std::string_view::npos || (slash != std::string_view::npos && slash > dot)) return {};
  return std::string(path.substr(dot));
}

std::optional<TImageContainer> ContainerForFile(std::string_view path) {
  std::string extension = FileExtension(path);
  // Lowercased so that ".JPG" matches the ".jpg" entry.
  std::transform(extension.begin(), extension.end(), extension.begin(), LowerAscii);
  for (const TBitmapCodec& codec : Codecs)
    if (codec.Extension == extension) return codec.Container;
  return std::nullopt;
}

EFileSystemError CannotCreate(const std::string& path, const std::string& reason) {
  // The translated template gets the path for %1 and the reason for %2.
  return EFileSystemError(
      Substitute(Translate("Files", "Cannot create \"%1\": %2"), {path, reason}));
}

EFileSystemError CannotWrite(const std::string& path, const std::string& reason) {
  return EFileSystemError(
      Substitute(Translate("Files", "Cannot write \"%1\": %2"), {path, reason}));
}

}  // namespace ui
