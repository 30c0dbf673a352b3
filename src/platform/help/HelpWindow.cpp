/*
 * Drives the single help window. Build creates the frame, browser and buttons once; ShowContents
 * and ShowContext load the file through Open and then show a topic or a notice. Every display goes
 * through ShowPage, which renders the page, updates the buttons and presents the window. The shown
 * page, its topic id and the history of earlier topic ids are shared by all navigation paths, and
 * Remember must run before a new page replaces topicId_. Press and ClickLink act like the user and
 * refuse while a modal dialog blocks the window.
 */
#include "platform/help/HelpWindow.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QPushButton>
#include <QShortcut>
#include <QTextBrowser>
#include <QVBoxLayout>
#include <QWidget>
#include <QWindow>
#include <algorithm>

#include "platform/help/HelpColours.h"
#include "platform/help/HelpFrame.h"
#include "platform/help/HelpLocator.h"
#include "platform/translate/ShownText.h"

namespace {

constexpr const char* kDefaultCaption = "Hilfe";

}  // namespace

HelpWindow::HelpWindow() = default;

HelpWindow::~HelpWindow() {
  // window_ is a QPointer, so it reads null if the frame was already destroyed, and deleting null
  // does nothing. The browser and buttons are laid out in the frame and go with it as its
  // children.
  delete window_;
}

void HelpWindow::Build() {
  // The window is built once and reused for every request; later calls return at once.
  if (window_) return;
  window_ = new HelpFrame;
  window_->resize(560, 460);
  browser_ = new QTextBrowser;
  // Clicks reach only the anchorClicked handler instead of being followed by the browser, so a
  // page never navigates on its own.
  browser_->setOpenLinks(false);
  browser_->setOpenExternalLinks(false);
  // Topic pages are plain and readable on the palette they are shown on; nothing in them is
  // loaded from outside.
  browser_->document()->setDefaultStyleSheet(HelpColours::StyleSheet(browser_->palette()));
  contentsButton_ = new QPushButton(ShownText("&Inhalt"));
  backButton_ = new QPushButton(ShownText("&Zurück"));
  closeButton_ = new QPushButton(ShownText("&Schließen"));

  auto* buttons = new QHBoxLayout;
  buttons->addWidget(contentsButton_);
  buttons->addWidget(backButton_);
  buttons->addStretch(1);
  buttons->addWidget(closeButton_);
  auto* layout = new QVBoxLayout(window_);
  layout->addLayout(buttons);
  layout->addWidget(browser_, 1);

  QObject::connect(contentsButton_, &QPushButton::clicked, window_, [this] { GoContents(); });
  QObject::connect(backButton_, &QPushButton::clicked, window_, [this] { GoBack(); });
  QObject::connect(closeButton_, &QPushButton::clicked, window_, [this] { Close(); });
  // Escape closes the help, as it closes a dialog.
  auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), window_);
  QObject::connect(escape, &QShortcut::activated, window_, [this] { Close(); });
  QObject::connect(browser_, &QTextBrowser::anchorClicked, window_, [this](const QUrl& url) {
    // Only the window's own "link:N" addresses lead anywhere.
    if (url.scheme() != "link") return;
    bool ok = false;
    // For "link:3" the path is "3", giving index 3. A non-number or an index beyond the current
    // page's Links is ignored.
    const int index = url.path().toInt(&ok);
    if (ok && index >= 0 && index < static_cast<int>(page_.Links.size())) {
      FollowLink(page_.Links[static_cast<size_t>(index)]);
    }
  });
}

bool HelpWindow::Open(const std::string& fileName) {
  const std::optional<std::string> path = HelpLocator::FindShown(fileName);
  std::optional<HelpFile> file = path ? HelpFile::Load(*path) : std::nullopt;
  if (!file) {
    file_.reset();
    filePath_.clear();
    history_.clear();
    ShowNotice(kDefaultCaption, {"Die Hilfedatei " + fileName + " wurde nicht gefunden.",
                                 "Gesucht wurde im aktuellen Ordner, im Datenordner des "
                                 "Programms und im Ordner des Programms selbst."});
    return false;
  }
  // Reloading the same path keeps the history so "Zurück" still works; another file starts afresh.
  if (*path != filePath_) history_.clear();
  file_ = std::move(file);
  filePath_ = *path;
  return true;
}

void HelpWindow::ShowContents(const std::string& fileName) {
  if (!Open(fileName)) return;
  // Runs after Open succeeds and before the new topic replaces topicId_, so the topic on screen
  // becomes the one "Zurück" returns to.
  Remember();
  if (const HelpTopic* contents = file_->Contents()) {
    ShowTopic(*contents);
  } else {
    ShowNotice(kDefaultCaption, {"Die Hilfedatei " + fileName + " enthält keine Themen."});
  }
}

void HelpWindow::ShowContext(const std::string& fileName, std::uint32_t context) {
  if (!Open(fileName)) return;
  Remember();
  if (const HelpTopic* topic = file_->FindContext(context)) {
    ShowTopic(*topic);
  } else {
    ShowNotice(kDefaultCaption, {"Zum Thema Nummer " + std::to_string(context) +
                                 " enthält die Hilfedatei " + fileName + " keinen Eintrag."});
  }
}

void HelpWindow::Close() {
  if (window_) window_->hide();
  history_.clear();
}

bool HelpWindow::IsOpen() const {
  return window_ && window_->isVisible();
}

bool HelpWindow::AcceptsInput() const {
  return IsOpen() && !window_->Blocked();
}

bool HelpWindow::FollowLink(const std::string& target) {
  if (!IsOpen()) return false;
  // Only a target that the shown page links to is followed, so any other topic id is refused.
  if (std::find(page_.Links.begin(), page_.Links.end(), target) == page_.Links.end()) {
    return false;
  }
  Remember();
  ShowTopicId(target);
  return true;
}

bool HelpWindow::GoContents() {
  if (!IsOpen() || !file_ || !file_->Contents()) return false;
  Remember();
  ShowTopic(*file_->Contents());
  return true;
}

bool HelpWindow::GoBack() {
  if (!IsOpen() || history_.empty()) return false;
  // Going back does not call Remember, so the history only shrinks. The popped id goes through
  // ShowTopicId, which shows a notice if the file no longer has it.
  const std::string id = history_.back();
  history_.pop_back();
  ShowTopicId(id);
  return true;
}

bool HelpWindow::Press(Button button) {
  if (!AcceptsInput()) return false;
  // Clicking the real button runs its connected handler, so a press does exactly what a mouse
  // click would, and a disabled button refuses it.
  QPushButton* pressed = button == Button::Contents ? contentsButton_
                         : button == Button::Back   ? backButton_
                                                    : closeButton_;
  if (!pressed->isEnabled()) return false;
  pressed->click();
  return true;
}

bool HelpWindow::ClickLink(const std::string& target) {
  if (!AcceptsInput()) return false;
  const auto it = std::find(page_.Links.begin(), page_.Links.end(), target);
  if (it == page_.Links.end()) return false;
  // Emitting the signal with the target's index as "link:N" takes the same path as a click in the
  // browser, through the index check to FollowLink.
  emit browser_->anchorClicked(QUrl("link:" + QString::number(it - page_.Links.begin())));
  return true;
}

std::string HelpWindow::Caption() const {
  return window_ ? window_->windowTitle().toStdString() : std::string();
}

std::string HelpWindow::PlainText() const {
  return browser_ && IsOpen() ? browser_->toPlainText().toStdString() : std::string();
}

// Keeps the shown topic for "Zurück"; a window that was closed starts a new history.
void HelpWindow::Remember() {
  // Showing into a hidden window, on first use or after Close, starts with an empty history. A
  // notice has an empty topicId_ and so is never remembered.
  if (!IsOpen()) {
    history_.clear();
  } else if (!topicId_.empty()) {
    history_.push_back(topicId_);
  }
}

void HelpWindow::ShowTopicId(const std::string& id) {
  if (const HelpTopic* topic = file_ ? file_->Find(id) : nullptr) {
    ShowTopic(*topic);
  } else {
    ShowNotice(kDefaultCaption, {"Das Thema „" + id + "“ gibt es in dieser Hilfedatei nicht."});
  }
}

void HelpWindow::ShowTopic(const HelpTopic& topic) {
  // Called only while file_ holds a loaded file. A file titled "Zellwart" and the topic "Start"
  // give "Zellwart – Start"; a file without a title uses "Hilfe".
  const std::string caption = file_->Title().empty() ? kDefaultCaption : file_->Title();
  ShowPage(HelpPage::FromTopic(topic), topic.Id, caption + " – " + topic.Title);
}

void HelpWindow::ShowNotice(const std::string& title, const std::vector<std::string>& paragraphs) {
  // The notice links to the contents only when a file is loaded and has a contents topic. A failed
  // Open resets file_, so no link appears then.
  const HelpTopic* contents = file_ ? file_->Contents() : nullptr;
  std::vector<std::string> shown;
  for (const std::string& paragraph : paragraphs) shown.push_back(Translate(paragraph));
  // The empty topic id marks the page as a notice, so Remember will not push it.
  ShowPage(HelpPage::Notice(Translate(title), shown, contents ? contents->Id : std::string()), "",
           kDefaultCaption);
}

void HelpWindow::ShowPage(HelpPage page, const std::string& topicId, const std::string& caption) {
  // Building here means the window exists before any page, whichever entry point came first.
  Build();
  page_ = std::move(page);
  topicId_ = topicId;
  window_->setWindowTitle(ShownText(caption));
  browser_->setHtml(QString::fromStdString(page_.Html));
  // Runs after the caller has changed the history, so "Zurück" reflects the history as it stands
  // when the page is shown.
  UpdateButtons();
  Present();
}

void HelpWindow::UpdateButtons() {
  contentsButton_->setEnabled(file_ && file_->Contents());
  backButton_->setEnabled(!history_.empty());
}

void HelpWindow::Present() {
  // A modal dialog blocks every window that is not its own. The help window joins the dialog
  // that is open, if any, so that the user can read and click in it beside the dialog; it is
  // not the dialog's child and stays when the dialog goes.
  window_->winId();
  if (QWindow* handle = window_->windowHandle()) {
    handle->setTransientParent(QGuiApplication::modalWindow());
  }
  window_->show();
  window_->raise();
  window_->activateWindow();
}
