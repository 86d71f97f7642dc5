// The desktop's clipboard, for text: a platform service (scene::TService<IClipboard>). The
// program installs the platform's; tests install one of their own. With none installed nothing
// is copied and nothing pasted.
#pragma once

#include <string>

#include "scene/service/Service.h"

namespace ui {

class IClipboard {
 public:
  virtual ~IClipboard() = default;
  // The clipboard's text (UTF-8); "" when it holds none.
  virtual std::string Text() = 0;
  virtual void SetText(const std::string& text) = 0;
};

}  // namespace ui
