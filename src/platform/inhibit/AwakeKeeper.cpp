/*
 * Records the wish to keep awake and, unless the user is scripted, passes it to an IdleInhibitor
 * created on the first Keep or Allow.
 */
#include "platform/inhibit/AwakeKeeper.h"

#include "platform/inhibit/IdleInhibitor.h"
#include "platform/translate/ShownText.h"

AwakeKeeper::AwakeKeeper(bool scriptedUser) : scriptedUser_(scriptedUser) {}

AwakeKeeper::~AwakeKeeper() = default;

void AwakeKeeper::Keep(const char* reason) {
  keeping_ = true;
  if (scriptedUser_) return;
  if (!inhibitor_) inhibitor_ = std::make_unique<IdleInhibitor>();
  inhibitor_->Hold(ShownText(reason));
}

void AwakeKeeper::Allow() {
  keeping_ = false;
  if (scriptedUser_) return;
  if (!inhibitor_) inhibitor_ = std::make_unique<IdleInhibitor>();
  inhibitor_->Release();
}
