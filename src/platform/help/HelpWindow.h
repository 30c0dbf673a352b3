#pragma once

#include <QPointer>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/help/HelpFile.h"
#include "platform/help/HelpPage.h"
#include "platform/help/HelpRequest.h"

class HelpFrame;
class QPushButton;
class QTextBrowser;

// The platform's help window: one top-level window that shows the topics of a help file, with
// links between topics and the buttons "Inhalt", "Zurück" and "Schließen". It belongs to no
// program window, so it stays when the window that opened it goes, and every request reuses
// it; the application closes it when the program ends. A file that cannot be found or a topic that
// is not in it is reported in the window.
class HelpWindow {
 public:
  HelpWindow();
  ~HelpWindow();
  HelpWindow(const HelpWindow&) = delete;
  HelpWindow& operator=(const HelpWindow&) = delete;

  void ShowContents(const std::string& fileName);
  void ShowContext(const std::string& fileName, std::uint32_t context);
  void Close();
  bool IsOpen() const;
  // Whether the user can work in the window: a modal dialog blocks every window but its own.
  bool AcceptsInput() const;

  // What the user can do in the window; false when the action is not available.
  bool FollowLink(const std::string& target);
  bool GoContents();
  bool GoBack();

  // The user's clicks, through the window's own buttons and links; false when the button is
  // disabled or the page has no such link.
  enum class Button { Contents, Back, Close };
  bool Press(Button button);
  bool ClickLink(const std::string& target);

  // What the window shows. The topic id is empty while a notice is shown.
  const std::string& TopicId() const { return topicId_; }
  const std::string& FilePath() const { return filePath_; }
  const std::vector<std::string>& Links() const { return page_.Links; }
  std::string Caption() const;
  std::string PlainText() const;

  std::vector<HelpRequest> requests;

 private:
  // Reads the file anew (it may have changed); false, with the notice shown, when it is missing.
  bool Open(const std::string& fileName);
  void ShowTopic(const HelpTopic& topic);
  void ShowTopicId(const std::string& id);
  void ShowNotice(const std::string& title, const std::vector<std::string>& paragraphs);
  void ShowPage(HelpPage page, const std::string& topicId, const std::string& caption);
  void Remember();
  void Build();
  void Present();
  void UpdateButtons();

  QPointer<HelpFrame> window_;
  QTextBrowser* browser_ = nullptr;
  QPushButton* contentsButton_ = nullptr;
  QPushButton* backButton_ = nullptr;
  QPushButton* closeButton_ = nullptr;
  std::optional<HelpFile> file_;
  std::string filePath_;
  std::string topicId_;
  HelpPage page_;
  std::vector<std::string> history_;
};
