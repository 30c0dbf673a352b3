#include "platform/dialog/MessageBoxDialog.h"

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include "platform/core/PlatformCore.h"
#include "platform/core/WinConstants.h"
#include "platform/window/TWindow.h"
#include "platform/window/WindowPeer.h"

namespace {

QStyle::StandardPixmap IconFor(UINT style) {
  switch (style & MB_ICONMASK) {
    case MB_ICONSTOP:
      return QStyle::SP_MessageBoxCritical;
    case MB_ICONQUESTION:
      return QStyle::SP_MessageBoxQuestion;
    default:
      return QStyle::SP_MessageBoxWarning;
  }
}

// The text as shown. A run without blanks longer than any ordinary message line (a deep
// folder's path) is broken into lines, and one of thousands of characters keeps only its start
// and its end, so that the box fits on the screen; other texts are shown as they are.
QString ShownText(const std::string& text) {
  constexpr int kLongestRun = 120;
  constexpr int kMostShown = 480;
  QString shown;
  QString run;
  auto flush = [&] {
    if (run.size() > kMostShown) {
      run = run.left(kMostShown / 2) + QChar(0x2026) + run.right(kMostShown / 2);
    }
    for (int i = 0; i < run.size(); i += kLongestRun) {
      if (i > 0) shown += QChar('\n');
      shown += run.mid(i, kLongestRun);
    }
    run.clear();
  };
  for (QChar c : QString::fromUtf8(text.c_str())) {
    if (c.isSpace()) {
      flush();
      shown += c;
    } else {
      run += c;
    }
  }
  flush();
  return shown;
}

}  // namespace

int MessageBoxDialog::Ask(const MessageBoxRequest& request, PlatformCore& core) {
  QWidget* ownerWidget = nullptr;
  if (TWindow* owner = core.Find(request.Owner); owner && owner->GetPeer()) {
    ownerWidget = owner->GetPeer()->TopWidget()->window();
    if (!ownerWidget->isVisible()) ownerWidget = nullptr;
  }
  QDialog box(ownerWidget);
  box.setWindowTitle(QString::fromUtf8(request.Caption.c_str()));
  box.setWindowModality(Qt::ApplicationModal);

  auto* icon = new QLabel;
  icon->setPixmap(QApplication::style()->standardIcon(IconFor(request.Style)).pixmap(32, 32));
  auto* text = new QLabel(ShownText(request.Text));
  auto* row = new QHBoxLayout;
  row->addWidget(icon, 0, Qt::AlignTop);
  row->addSpacing(12);
  row->addWidget(text, 1);

  int result = IDOK;
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  auto addButton = [&](const char* label, int id) {
    auto* button = new QPushButton(QString::fromUtf8(label));
    QObject::connect(button, &QPushButton::clicked, &box, [&box, &result, id] {
      result = id;
      box.accept();
    });
    buttons->addWidget(button);
    return button;
  };
  if ((request.Style & MB_TYPEMASK) == MB_YESNO) {
    addButton("&Ja", IDYES)->setDefault(true);
    addButton("&Nein", IDNO);
    result = IDNO;  // closing the box is a refusal
  } else {
    addButton("OK", IDOK)->setDefault(true);
  }
  buttons->addStretch(1);

  auto* layout = new QVBoxLayout(&box);
  layout->addLayout(row);
  layout->addSpacing(8);
  layout->addLayout(buttons);
  box.setFixedSize(box.sizeHint());

  core.SchedulePump();
  box.exec();
  return result;
}
