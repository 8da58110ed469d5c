#pragma once

#include <QString>
#include <optional>

#include "platform/desktop/sys_color.h"

namespace desktop {

// The stock colour and file dialogs, modal.
class CommonDialogs {
 public:
  virtual ~CommonDialogs() = default;

  // The chosen colour, or nullopt when the user cancels.
  virtual std::optional<ColorRef> chooseColor(ColorRef initial) = 0;
  // The chosen file's path, or empty when the user cancels. The filter is in the
  // "description|patterns|description|patterns" form of the stock dialog control.
  virtual QString openFileName(const QString& filter, const QString& title) = 0;
  // The path the user chose to save under, starting from `fileName`; empty when the user
  // cancels. Choosing an existing file asks first whether to replace it.
  virtual QString saveFileName(const QString& filter, const QString& title,
                               const QString& fileName) = 0;
};

class QtCommonDialogs : public CommonDialogs {
 public:
  std::optional<ColorRef> chooseColor(ColorRef initial) override;
  QString openFileName(const QString& filter, const QString& title) override;
  QString saveFileName(const QString& filter, const QString& title,
                       const QString& fileName) override;
};

// "Text (*.txt)|*.txt|All|*.*;*.bak" becomes "Text (*.txt) (*.txt);;All (*.* *.bak)". A
// trailing description without patterns is dropped.
QString qtFileFilter(const QString& filter);

}  // namespace desktop
