#pragma once

#include <QIdentityProxyModel>

// The file dialog's columns as a German user reads them: Qt's file model writes the date and
// the size in the system's locale, which on many desktops is not the program's; this writes
// them in the program's German form ("17.12.26 09:30", "1,2 KB").
class GermanFileColumns : public QIdentityProxyModel {
 public:
  using QIdentityProxyModel::QIdentityProxyModel;

  // The columns of Qt's file model.
  static constexpr int kSizeColumn = 1;
  static constexpr int kDateColumn = 3;

  QVariant data(const QModelIndex& index, int role) const override;
};
