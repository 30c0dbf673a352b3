/*
 * Shows a list of text lines in a Qt list widget inside the control's view. The lines are kept in
 * Impl and copied into the widget whenever it exists, so lines added before SetupWindow appear
 * when it runs; the selection lives only in the widget. The quiet flag marks changes the program
 * makes, so the selection signal reports only what the user does: it moves the dialog's focus to
 * the list and sends LBN_SELCHANGE. A delegate draws the current line's caret in place of Qt's
 * focus look, and a filter hands the dialog's keys to the top-level window.
 */
#include "platform/dialog/TListBox.h"

#include <strings.h>
#include <QCoreApplication>
#include <QItemSelection>
#include <QKeyEvent>
#include <QListWidget>
#include <QPainter>
#include <QPointer>
#include <QStyledItemDelegate>
#include <algorithm>
#include <cstring>

#include "platform/dialog/TDialog.h"
#include "platform/gdi/FontResolver.h"
#include "platform/translate/ShownText.h"
#include "platform/window/ClientView.h"
#include "platform/window/WindowPeer.h"

namespace {

// A case-blind order, used both to place a single line and to sort many at once.
bool LineBefore(const std::string& a, const std::string& b) {
  return strcasecmp(a.c_str(), b.c_str()) < 0;
}

// Draws a line as selected or not, and nothing more: Qt's frame and fill for the current line
// would look like a selection on a list where nothing is selected yet.
class LineDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;

 protected:
  void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
    QStyledItemDelegate::initStyleOption(option, index);
    // Removing the flag here affects only the copy the base class paints from. The paint below
    // still sees the flag in option and draws the caret itself.
    option->state &= ~QStyle::State_HasFocus;
  }

  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override {
    QStyledItemDelegate::paint(painter, option, index);
    if (!(option.state & QStyle::State_HasFocus)) return;
    // The caret: a dotted frame around the current line, in the colour of its text.
    painter->save();
    // White on a selected line and black otherwise, to match the line's text.
    QPen pen(option.state & QStyle::State_Selected ? Qt::white : Qt::black);
    pen.setDashPattern({1, 1});
    painter->setPen(pen);
    painter->setBrush(Qt::NoBrush);
    painter->drawRect(option.rect.adjusted(0, 0, -1, -1));
    painter->restore();
  }
};

// The keys that belong to the dialog, not to the list: Tab and Shift+Tab move to the next
// control, Delete and F1 act on the dialog. They go on to the dialog's frame.
class DialogKeys : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::KeyPress) return false;
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key != Qt::Key_Tab && key != Qt::Key_Backtab && key != Qt::Key_Delete &&
        key != Qt::Key_F1) {
      return false;
    }
    auto* widget = qobject_cast<QWidget*>(watched);
    // A widget that is its own window has nowhere to pass the key, so it keeps it.
    if (!widget || widget->window() == widget) return false;
    QCoreApplication::sendEvent(widget->window(), event);
    // Returning true stops the list from also handling the key.
    return true;
  }
};

}  // namespace

// The lines live here; the Qt list only shows them and holds the selection.
struct TListBox::Impl {
  std::vector<std::string> lines;
  QPointer<QListWidget> widget;
  bool quiet = false;  // a change the program makes, not the user
};

TListBox::TListBox(TWindow* parent, int id)
    : TControl(parent, id), impl_(std::make_unique<Impl>()) {
  Attr.Style |= LBS_NOTIFY | WS_BORDER | WS_TABSTOP;
}

TListBox::~TListBox() {
  // The widget is deleted here in quiet mode, so a selection change caused by the deletion sends
  // no notification.
  Destroy();
}

QListWidget* TListBox::Widget() const {
  return impl_->widget;
}

void TListBox::SetupWindow() {
  TControl::SetupWindow();
  ClientView* view = GetPeer() ? GetPeer()->View() : nullptr;
  // Without a view there is no widget: the lines stay stored, and GetSelCount reports 0.
  if (!view) return;
  auto* list = new QListWidget(view);
  impl_->widget = list;
  list->setGeometry(0, 0, view->width(), view->height());
  list->setFrameShape((Attr.Style & WS_BORDER) ? QFrame::Box : QFrame::NoFrame);
  list->setUniformItemSizes(true);
  // Lines are cut at the edge, never shortened with an ellipsis, and sit without padding, as
  // the dialog's layout in dialog units expects.
  list->setTextElideMode(Qt::ElideNone);
  list->setItemDelegate(new LineDelegate(list));
  list->installEventFilter(new DialogKeys(list));
  list->setStyleSheet(
      "QListView::item { padding: 0px; margin: 0px; border: 0px; }"
      "QListView::item:selected { background: #000080; color: white; }");
  list->setVerticalScrollBarPolicy((Attr.Style & LBS_DISABLENOSCROLL) ? Qt::ScrollBarAlwaysOn
                                                                      : Qt::ScrollBarAsNeeded);
  list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  if (TDialog* dialog = Dialog()) list->setFont(FontResolver::Resolve(dialog->DialogFont()));
  // Extended selection is checked first and wins if both bits are set. With neither bit, the
  // widget keeps Qt's single selection.
  if (Attr.Style & LBS_EXTENDEDSEL) {
    list->setSelectionMode(QAbstractItemView::ExtendedSelection);
  } else if (Attr.Style & LBS_MULTIPLESEL) {
    list->setSelectionMode(QAbstractItemView::MultiSelection);
  }
  list->setEnabled(IsEnabled());
  // Only user changes get past quiet. LBN_SELCHANGE also needs LBS_NOTIFY in the style, which a
  // dialog takes from the template item.
  QObject::connect(list, &QListWidget::itemSelectionChanged, list, [this] {
    if (impl_->quiet) return;
    if (TDialog* dialog = Dialog()) dialog->SetFocusControl(this);
    if (Attr.Style & LBS_NOTIFY) Notify(LBN_SELCHANGE);
  });
  QObject::connect(list, &QListWidget::itemDoubleClicked, list, [this] {
    if (Attr.Style & LBS_NOTIFY) Notify(LBN_DBLCLK);
  });
  list->show();
  // Fills the new widget with the lines stored so far.
  ShowLines();
}

void TListBox::Destroy() {
  if (impl_ && impl_->widget) {
    impl_->quiet = true;
    delete impl_->widget.data();
  }
  TControl::Destroy();
}

void TListBox::ShowLines() {
  QListWidget* list = impl_->widget;
  if (!list) return;
  // Without the flag, clearing and refilling would signal selection changes as if the user had
  // made them.
  impl_->quiet = true;
  list->clear();
  QStringList texts;
  texts.reserve(static_cast<qsizetype>(impl_->lines.size()));
  for (const std::string& line : impl_->lines) texts.append(ShownText(line));
  list->addItems(texts);
  impl_->quiet = false;
}

void TListBox::ClearList() {
  impl_->lines.clear();
  ShowLines();
}

int TListBox::AddString(const char* text) {
  std::string line = text ? text : "";
  auto& lines = impl_->lines;
  // upper_bound puts a new line after the lines equal to it without regard to case: adding
  // "banana" to "apple", "Banana" gives index 2. Unsorted lists simply append.
  auto at = Sorted() ? std::upper_bound(lines.begin(), lines.end(), line, LineBefore) : lines.end();
  int index = static_cast<int>(at - lines.begin());
  lines.insert(at, line);
  if (QListWidget* list = impl_->widget) {
    impl_->quiet = true;
    // The widget gets a single item at the same index, rather than a full refill.
    list->insertItem(index, ShownText(line));
    impl_->quiet = false;
  }
  return index;
}

void TListBox::AddStrings(const std::vector<std::string>& added) {
  auto& lines = impl_->lines;
  size_t old = lines.size();
  lines.insert(lines.end(), added.begin(), added.end());
  if (Sorted()) {
    // Equal lines keep the order they came in, as adding them one by one would.
    std::stable_sort(lines.begin() + static_cast<std::ptrdiff_t>(old), lines.end(), LineBefore);
    // The merge keeps existing lines before equal new ones, and it relies on the old lines already
    // being in order, which sorted insertion keeps. Example: old "b", "d" plus new "c", "a" gives
    // "a", "b", "c", "d".
    std::inplace_merge(lines.begin(), lines.begin() + static_cast<std::ptrdiff_t>(old), lines.end(),
                       LineBefore);
  }
  ShowLines();
}

int TListBox::GetCount() const {
  return static_cast<int>(impl_->lines.size());
}

int TListBox::GetString(char* buffer, int index, int size) const {
  if (index < 0 || index >= GetCount() || !buffer || size <= 0) return -1;
  const std::string& line = impl_->lines[static_cast<size_t>(index)];
  // Example: the line "Hello world" with size 5 copies "Hell", ends it with a zero and returns 4.
  int length = std::min(static_cast<int>(line.size()), size - 1);
  std::memcpy(buffer, line.data(), static_cast<size_t>(length));
  buffer[length] = '\0';
  return length;
}

int TListBox::GetSelCount() const {
  QListWidget* list = impl_->widget;
  return list ? static_cast<int>(list->selectionModel()->selectedRows().size()) : 0;
}

int TListBox::GetSelIndexes(int* indexes, int max) const {
  QListWidget* list = impl_->widget;
  if (!list || !indexes || max <= 0) return 0;
  std::vector<int> rows;
  for (const QModelIndex& index : list->selectionModel()->selectedRows())
    rows.push_back(index.row());
  // Sorted so the result is ascending whatever order the model reports rows in; a buffer that is
  // too small gets the lowest indexes.
  std::sort(rows.begin(), rows.end());
  int count = std::min(static_cast<int>(rows.size()), max);
  std::copy_n(rows.begin(), count, indexes);
  return count;
}

int TListBox::SetSel(int index, BOOL select) {
  QListWidget* list = impl_->widget;
  // Returns -1 when there is no widget or the index is out of range. Index -1 on an empty list
  // does nothing and returns 0.
  if (!list || index < -1 || index >= GetCount()) return -1;
  impl_->quiet = true;
  auto flag = select ? QItemSelectionModel::Select : QItemSelectionModel::Deselect;
  if (index == -1) {
    if (GetCount() > 0) {
      QItemSelection all(list->model()->index(0, 0), list->model()->index(GetCount() - 1, 0));
      list->selectionModel()->select(all, flag);
    }
  } else {
    list->selectionModel()->select(list->model()->index(index, 0), flag);
  }
  impl_->quiet = false;
  return 0;
}

void TListBox::UserSelect(const std::vector<int>& indexes) {
  QListWidget* list = impl_->widget;
  if (!list) return;
  QItemSelection selection;
  for (int index : indexes) {
    if (index >= 0 && index < GetCount()) {
      QModelIndex item = list->model()->index(index, 0);
      selection.select(item, item);
    }
  }
  // Not quiet, so this notifies just as a click would. ClearAndSelect replaces the whole
  // selection, out-of-range indexes are skipped, and an empty vector clears the selection.
  list->selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
}

void TListBox::EnableChanged() {
  // The widget follows the control's enabled state before the repaint.
  if (impl_->widget) impl_->widget->setEnabled(IsEnabled());
  TControl::EnableChanged();
}
