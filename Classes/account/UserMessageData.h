#pragma once

#include <string>
#include <vector>

#include "account/DailyNotice.h"
#include "account/MessageBase.h"
#include "engine/base/Singleton.h"

class PrivateMessageResponse;

// The player's inbox in four tabs (PK, friend, event, system), how many
// messages of each tab the player has already looked at, and the login's
// daily notices. The seen counts are kept per account in the stored settings
// ("MessageData." + user id).
class UserMessageData {
 public:
  using MessageList = std::vector<engine::RefPtr<MessageBase>>;
  using IdList = std::vector<std::string>;

  // Created on first use with the seen counts of the account signed in then.
  static UserMessageData* shareMessageData();
  // Saves the seen counts and drops the store; the next shareMessageData()
  // starts afresh, as a new run would.
  static void destroyInstance();
  // Lets the account ask how far the inbox has been read; the inbox is made
  // on the account's first question.
  static void attachToAccount();

  void init();

  // Loads the seen counts of the current account; a damaged stored value is
  // logged and the counts start from 0.
  void readUserMessageInfo();
  // Stores the seen counts under the account they were loaded for.
  void saveUserMessageInfo() const;

  // Rebuilds the inbox from a message list answer. When another account has
  // signed in since the counts were loaded, its own counts are loaded first.
  void readMessageList(const PrivateMessageResponse& answer);
  void initMessage();
  MessageBase* getMessage(int id) const;
  // Removes the message from the inbox and from whichever tab lists it.
  void delMessage(int id);
  void delFriendMessage(int id) { removeId(friendIds, friendSeen, id); }
  void delSysMessage(int id) { removeId(systemIds, systemSeen, id); }
  void delEventMessage(int id) { removeId(eventIds, eventSeen, id); }
  void delPKMessage(int id) { removeId(pkIds, pkSeen, id); }

  void addDailyNotice(const std::string& text);
  // The first notice not shown yet, or none.
  DailyNotice* getUnReadDailyNotices() const;

  MessageList messages;
  IdList pkIds;
  IdList friendIds;
  IdList eventIds;
  IdList systemIds;
  int pkSeen = 0;
  int friendSeen = 0;
  int eventSeen = 0;
  int systemSeen = 0;
  int lastSystemMessage = 0;  // the account's newest system message when the inbox was last loaded
  std::vector<engine::RefPtr<DailyNotice>> notices;

 private:
  friend class engine::Singleton<UserMessageData>;  // drops it in destroyInstance
  UserMessageData();
  ~UserMessageData();
  UserMessageData(const UserMessageData&) = delete;
  UserMessageData& operator=(const UserMessageData&) = delete;

  // Removed messages were looked at (or are gone), so they leave the seen count too.
  static void removeId(IdList& ids, int& seen, int id);

  int countsUserId_ = 0;  // the account the seen counts belong to
};
