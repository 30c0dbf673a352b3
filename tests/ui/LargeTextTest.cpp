#include <gtest/gtest.h>

#include <QApplication>
#include <QFont>
#include <QMenuBar>

#include "platform/menu/MenuBarPeer.h"
#include "platform/window/WindowPeer.h"
#include "support/ProgramFixture.h"

namespace {

// A desktop whose text is set larger (a 14-point font) than the main window's fixed width
// was made for.
class LargeTextTest : public ProgramFixture {
 protected:
  LargeTextTest() : saved_(QApplication::font()) {
    QFont large = saved_;
    large.setPointSize(14);
    QApplication::setFont(large);
  }
  ~LargeTextTest() override { QApplication::setFont(saved_); }

 private:
  QFont saved_;
};

TEST_F(LargeTextTest, TheMenuBarShowsEveryMenuWithinTheWindow) {
  StartProgram();
  QMenuBar* bar = Main()->GetPeer()->MenuBar()->Bar();
  ASSERT_EQ(bar->actions().size(), 5);
  for (QAction* menu : bar->actions()) {
    const QRect place = bar->actionGeometry(menu);
    EXPECT_FALSE(place.isEmpty()) << menu->text().toStdString();
    EXPECT_LE(place.right(), bar->width()) << menu->text().toStdString();
  }
  EXPECT_LE(bar->sizeHint().width(), bar->width());
}

}  // namespace
