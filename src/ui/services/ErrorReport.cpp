/*
 * Keeps one program-wide error reporter and passes it the message text of exceptions caught in
 * handlers, writing to standard error when no reporter is set.
 */
#include "ui/services/ErrorReport.h"

#include <iostream>
#include <utility>

#include "ui/basics/Translations.h"
#include "ui/services/ErrorMessage.h"

namespace ui {

namespace {

TErrorReporter& Reporter() {
  // A function-local static is built at its first use, whatever the order of static
  // initialisation.
  static TErrorReporter reporter;
  return reporter;
}

}  // namespace

void SetErrorReporter(TErrorReporter reporter) {
  Reporter() = std::move(reporter);
}

void ReportHandlerError(std::exception_ptr error) {
  if (!error) return;
  std::string text;
  try {
    std::rethrow_exception(error);
  } catch (const std::exception& e) {
    text = ErrorBoxText(e);
  } catch (...) {
    text = Translate("Shell", "Unknown error.");
  }
  if (Reporter())
    Reporter()(text);
  else
    std::cerr << text << '\n';
}

}  // namespace ui
