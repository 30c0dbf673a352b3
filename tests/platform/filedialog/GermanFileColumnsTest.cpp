/*
 * Tests GermanFileColumns, a proxy model over QFileSystemModel. Through it, the date column reads
 * day.month.two-digit-year hours:minutes and the size column uses a decimal comma, while column 0
 * still shows the name. A file of known size and modification time is written into a temporary
 * folder, and its row is read back through the proxy.
 */
#include "platform/filedialog/GermanFileColumns.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QFile>
#include <QFileSystemModel>
#include <QTemporaryDir>

#include "platform/core/Platform.h"

namespace {

TEST(GermanFileColumnsTest, DatesAndSizesReadGermanWhateverTheSystemLocaleIs) {
  Platform platform({});
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  QFile file(folder.filePath("runs.csv"));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  // With 1300 bytes the size shows as "1,3 kB": one decimal, with a comma as separator.
  file.write(QByteArray(1300, 'x'));
  file.flush();
  ASSERT_TRUE(file.setFileTime(QDateTime(QDate(2026, 12, 17), QTime(9, 30)),
                               QFileDevice::FileModificationTime));
  file.close();

  QFileSystemModel files;
  files.setRootPath(folder.path());
  // Asking for the file by its path reads its details at once.
  const QModelIndex source = files.index(folder.filePath("runs.csv"));
  GermanFileColumns columns;
  columns.setSourceModel(&files);
  // The source index must be mapped into the proxy before its row and parent are used to reach the
  // other columns.
  const QModelIndex name = columns.mapFromSource(source);
  ASSERT_TRUE(name.isValid());
  EXPECT_EQ(columns.index(name.row(), GermanFileColumns::kDateColumn, name.parent())
                .data()
                .toString()
                .toStdString(),
            "17.12.26 09:30");
  EXPECT_EQ(columns.index(name.row(), GermanFileColumns::kSizeColumn, name.parent())
                .data()
                .toString()
                .toStdString(),
            "1,3 kB");
  EXPECT_EQ(columns.index(name.row(), 0, name.parent()).data().toString().toStdString(),
            "runs.csv");
}

}  // namespace
