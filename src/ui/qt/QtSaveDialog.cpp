/*
 * Turns a TSaveDialogRequest into a QFileDialog, runs it and turns the result into a
 * TSaveDialogAnswer. PrepareSaveDialog sets the mode, title, file types, folder and proposed name.
 * Run then makes the dialog modal to the whole program, puts it over its owner, runs it and reads
 * the chosen file and file type back. File type indexes in the request and the answer count from
 * 1, while Qt's filter list counts from 0.
 */
#include "ui/qt/QtSaveDialog.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QStringList>
#include <QWindow>

#include "ui/window/Form.h"

namespace ui::qt {

namespace {

QString NameFilter(const TFileType& type) {
  return QString::fromStdString(type.Description) + " (" + QString::fromStdString(type.Pattern) +
         ")";
}

}  // namespace

void PrepareSaveDialog(QFileDialog& dialog, const TSaveDialogRequest& request) {
  if (request.Opening) {
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
  } else {
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setOption(QFileDialog::DontConfirmOverwrite, true);
    dialog.setDefaultSuffix(QString::fromStdString(request.DefaultExt));
  }
  if (!request.Title.empty()) dialog.setWindowTitle(QString::fromStdString(request.Title));
  QStringList filters;
  for (const TFileType& type : request.FileTypes)
    filters << NameFilter(type);
  if (!filters.isEmpty()) {
    dialog.setNameFilters(filters);
    // FilterIndex counts from 1; any value outside 1..count selects the first type. With three
    // types, 2 selects filters[1], and 0 or 4 select filters[0].
    const int index = request.FilterIndex >= 1 && request.FilterIndex <= filters.size()
                          ? request.FilterIndex - 1
                          : 0;
    dialog.selectNameFilter(filters[index]);
  }
  // A folder that does not exist leaves the dialog in its own starting folder.
  if (!request.InitialDir.empty() && QFileInfo(QString::fromStdString(request.InitialDir)).isDir())
    dialog.setDirectory(QString::fromStdString(request.InitialDir));
  if (!request.FileName.empty()) dialog.selectFile(QString::fromStdString(request.FileName));
}

std::optional<TSaveDialogAnswer> TQtSaveDialogPresenter::Run(const TSaveDialogRequest& request) {
  QFileDialog dialog;
  PrepareSaveDialog(dialog, request);
  dialog.setWindowModality(Qt::ApplicationModal);
  // Transient for its owner: the window manager keeps it above the owner and centred on it.
  dialog.winId();
  if (request.Owner && request.Owner->PlatformWindow())
    if (auto* owner = dynamic_cast<QWindow*>(request.Owner->PlatformWindow()))
      dialog.windowHandle()->setTransientParent(owner);
  // A cancel, or an acceptance with no selected file, gives no answer.
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  TSaveDialogAnswer answer;
  answer.FileName = dialog.selectedFiles().first().toStdString();
  // indexOf gives -1 when the selected filter is not in the list; the request's own index is then
  // returned unchanged.
  const int chosen = static_cast<int>(dialog.nameFilters().indexOf(dialog.selectedNameFilter()));
  answer.FilterIndex = chosen >= 0 ? chosen + 1 : request.FilterIndex;
  return answer;
}

}  // namespace ui::qt
