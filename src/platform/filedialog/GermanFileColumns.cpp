/*
 * Rewrites only the display text of the file model's size and date columns in German form. Other
 * roles and columns pass through unchanged, and so does every column when the source model is not
 * a QFileSystemModel.
 */
#include "platform/filedialog/GermanFileColumns.h"

#include <QFileSystemModel>
#include <QLocale>

QVariant GermanFileColumns::data(const QModelIndex& index, int role) const {
  const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
  if (!files || role != Qt::DisplayRole ||
      (index.column() != kSizeColumn && index.column() != kDateColumn)) {
    return QIdentityProxyModel::data(index, role);
  }
  const QModelIndex source = mapToSource(index);
  const QLocale german(QLocale::German, QLocale::Germany);
  if (index.column() == kDateColumn) {
    return german.toString(files->lastModified(source), QLocale::ShortFormat);
  }
  // Folders keep the source model's size text.
  if (files->isDir(source)) return QIdentityProxyModel::data(index, role);
  // Qt names sizes below a kilobyte in English unless its translations are installed.
  const qint64 bytes = files->size(source);
  // For example, 512 bytes gives "512 Byte"; from 1000 on, sizes use the traditional 1024-based
  // units.
  if (bytes < 1000) return german.toString(bytes) + " Byte";
  return german.formattedDataSize(bytes, 1, QLocale::DataSizeTraditionalFormat);
}
