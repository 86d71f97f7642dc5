// The desktop's clipboard through Qt's (QGuiApplication::clipboard()).
#pragma once

#include "ui/services/Clipboard.h"

namespace ui::qt {

class TQtClipboard : public IClipboard {
 public:
  std::string Text() override;
  void SetText(const std::string& text) override;
};

}  // namespace ui::qt
