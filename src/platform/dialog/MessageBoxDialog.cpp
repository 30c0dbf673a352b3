/*
 * Builds and runs the platform's own message box for a request. It has an icon beside the fitted
 * text, a centred row of buttons, and a NonClientArea attached to the box. Each button stores its
 * identifier in a shared result and accepts the dialog. exec blocks in a nested event loop until
 * the box closes, and the result is then returned.
 */
#include "platform/dialog/MessageBoxDialog.h"

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include "platform/dialog/MessageText.h"
#include "platform/kernel/Kernel.h"
#include "platform/kernel/WinConstants.h"
#include "platform/translate/ShownText.h"
#include "platform/window/NonClientArea.h"
#include "platform/window/TWindow.h"
#include "platform/window/WindowPeer.h"

namespace {

// Any icon other than stop or question, or no icon at all, shows the warning icon.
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

}  // namespace

int MessageBoxDialog::Ask(const MessageBoxRequest& request) {
  QWidget* ownerWidget = nullptr;
  // Only a visible owner's top-level window parents the box; otherwise the box has no parent and
  // centres on the screen.
  if (TWindow* owner = TWindow::FromHandle(request.Owner); owner && owner->GetPeer()) {
    ownerWidget = owner->GetPeer()->TopWidget()->window();
    if (!ownerWidget->isVisible()) ownerWidget = nullptr;
  }
  // A dialog window owned by its owner, in the platform's own frame: nothing to minimise.
  QDialog box(ownerWidget, Qt::Dialog | Qt::FramelessWindowHint);
  box.setObjectName(QLatin1String(kObjectName));
  box.setWindowTitle(ShownText(request.Caption));
  box.setWindowModality(Qt::ApplicationModal);

  auto* icon = new QLabel;
  icon->setPixmap(QApplication::style()->standardIcon(IconFor(request.Style)).pixmap(32, 32));
  auto* text = new QLabel;
  MessageText::Fit(text, ShownText(request.Text), box.screen());
  auto* row = new QHBoxLayout;
  row->addWidget(icon, 0, Qt::AlignTop);
  row->addSpacing(12);
  row->addWidget(text, 1);

  // Whatever stays here is returned when the box closes without a button press, as on reject.
  int result = IDOK;
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  auto addButton = [&](const char* label, int id) {
    auto* button = new QPushButton(ShownText(label));
    // The lambda captures the box and result by reference; both live on this frame until exec
    // returns.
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
  // Extra margins leave room for the non-client insets around the content.
  layout->setContentsMargins(layout->contentsMargins() + NonClientArea::Insets());
  layout->addLayout(row);
  layout->addSpacing(8);
  layout->addLayout(buttons);
  // The box is fixed at the preferred size the layout has just settled, before KeepOnScreen places
  // it.
  box.setFixedSize(box.sizeHint());
  new NonClientArea(&box, nullptr, false);
  MessageText::KeepOnScreen(box, ownerWidget);

  Kernel::Current().SchedulePump();
  box.exec();
  return result;
}
