/*
 * Holds the inbox: the messages of the last answer, an id list per message type, and seen counts
 * kept per user in the local settings. The constructor loads the counts and the destructor saves
 * them, while readMessageList rebuilds messages and ids from an answer. Each message is thus
 * recorded twice, as an object and as an id text, and a deletion has to cover both. Daily notices
 * are a separate list, handed out in order until marked shown.
 */
#include "account/UserMessageData.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>

#include "Protocol.pb.h"
#include "account/SysMessage.h"
#include "account/SysMessageEvent.h"
#include "account/SysMessageFriend.h"
#include "account/UserData.h"
#include "app/LocalSettings.h"
#include "engine/base/Log.h"
#include "engine/base/Singleton.h"

namespace {

enum MessageType { kFriendMessage = 1, kSystemMessage = 2, kEventMessage = 3, kPKMessage = 4 };

constexpr int kCountFields = 5;

// "%i,%i,%i,%i,%i" as saved; fewer fields leave the rest at 0. False for
// anything else (the counts are then untouched).
bool parseCounts(const std::string& text, int (&counts)[kCountFields]) {
  int parsed[kCountFields] = {};
  // Empty text is valid and gives five zeros; "3,2" gives 3, 2, 0, 0, 0, while "3," and a sixth
  // field are refused.
  if (!text.empty()) {
    size_t start = 0;
    int field = 0;
    while (true) {
      if (field == kCountFields) return false;
      const size_t comma = text.find(',', start);
      const std::string part =
          text.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
      char* end = nullptr;
      // strtol reports overflow through errno but never resets it, so it is cleared before each
      // call.
      errno = 0;
      const long value = std::strtol(part.c_str(), &end, 10);
      if (part.empty() || end != part.c_str() + part.size() || errno == ERANGE || value < INT_MIN ||
          value > INT_MAX) {
        return false;
      }
      parsed[field++] = static_cast<int>(value);
      if (comma == std::string::npos) break;
      start = comma + 1;
    }
  }
  std::copy(std::begin(parsed), std::end(parsed), std::begin(counts));
  return true;
}

// Compares by value, so "07" matches 7, but the whole text has to be a number: "7a" does not
// match.
bool hasIntegerValue(const std::string& text, int id) {
  char* end = nullptr;
  errno = 0;
  const long value = std::strtol(text.c_str(), &end, 10);
  return !text.empty() && *end == '\0' && errno != ERANGE && value == id;
}

// SysMessage and SysMessageFriend each declare the reward fields themselves, not through
// MessageBase, hence a template.
template <class Message>
Message* withRewards(Message* message, const MessageInfo& info) {
  message->messageId = info.messageid();
  message->text = info.messagedesc();
  message->kind = info.subtype();
  message->heart = info.heart();
  message->diamond = info.diamond();
  message->gold = info.gold();
  return message;
}

}  // namespace

UserMessageData* UserMessageData::shareMessageData() {
  return engine::Singleton<UserMessageData>::get([] {
    auto* data = new UserMessageData();
    data->init();
    return data;
  });
}

void UserMessageData::destroyInstance() { engine::Singleton<UserMessageData>::destroy(); }

// The counts must be loaded here, since init() clears only the lists and leaves the counts alone.
UserMessageData::UserMessageData() { readUserMessageInfo(); }

UserMessageData::~UserMessageData() { saveUserMessageInfo(); }

void UserMessageData::attachToAccount() {
  // The lambda asks for the instance on each call, so it holds no pointer to one that
  // destroyInstance() has removed.
  UserData::shareUserData()->setInboxReader([] { return shareMessageData()->lastSystemMessage; });
}

void UserMessageData::init() {
  initMessage();
  notices.clear();
}

void UserMessageData::readUserMessageInfo() {
  countsUserId_ = UserData::shareUserData()->getUserId32();
  int counts[kCountFields] = {};
  const std::string saved = LocalSettings::getMessageData(countsUserId_);
  if (!parseCounts(saved, counts)) {
    engine::log("damaged setting \"%s\": the message counts start from 0",
                LocalSettings::messageDataKey(countsUserId_).c_str());
  }
  // This field order is the saved format and must match saveUserMessageInfo.
  pkSeen = counts[0];
  friendSeen = counts[1];
  eventSeen = counts[2];
  systemSeen = counts[3];
  lastSystemMessage = counts[4];
}

void UserMessageData::saveUserMessageInfo() const {
  const std::string text = std::to_string(pkSeen) + "," + std::to_string(friendSeen) + "," +
                           std::to_string(eventSeen) + "," + std::to_string(systemSeen) + "," +
                           std::to_string(lastSystemMessage);
  // Saved under the user the counts were read for, which may differ from the account's present id
  // after a login.
  LocalSettings::setMessageData(countsUserId_, text);
}

void UserMessageData::readMessageList(const PrivateMessageResponse& answer) {
  UserData* account = UserData::shareUserData();
  // Has to precede the save below; otherwise the new account's message number would be stored
  // under the previous user's key.
  if (account->getUserId32() != countsUserId_) readUserMessageInfo();
  initMessage();
  // Marks the newest system message as shown: hasNewSystemMessage() compares against this value
  // and turns false.
  lastSystemMessage = account->SystemMessage;
  saveUserMessageInfo();

  for (const MessageInfo& info : answer.messageinfo()) {
    MessageBase* message = nullptr;
    IdList* ids = nullptr;
    switch (info.messagetype()) {
      case kFriendMessage: {
        SysMessageFriend* fromFriend = withRewards(SysMessageFriend::create(), info);
        fromFriend->fromPlatformId = info.fromid();
        message = fromFriend;
        ids = &friendIds;
        break;
      }
      case kSystemMessage:
        message = withRewards(SysMessage::create(), info);
        ids = &systemIds;
        break;
      case kPKMessage:
        message = withRewards(SysMessage::create(), info);
        ids = &pkIds;
        break;
      case kEventMessage: {
        SysMessageEvent* event = SysMessageEvent::create();
        event->messageId = info.messageid();
        event->text = info.messagedesc();
        message = event;
        ids = &eventIds;
        break;
      }
      default:
        // Goes straight to the next message, so an unknown type never reaches the code below with
        // null pointers.
        continue;
    }
    messages.emplace_back(message);
    ids->push_back(std::to_string(message->messageId));
  }
}

void UserMessageData::initMessage() {
  messages.clear();
  pkIds.clear();
  friendIds.clear();
  eventIds.clear();
  systemIds.clear();
}

MessageBase* UserMessageData::getMessage(int id) const {
  for (const auto& message : messages) {
    if (message && message->messageId == id) return message.get();
  }
  return nullptr;
}

void UserMessageData::delMessage(int id) {
  delFriendMessage(id);
  delSysMessage(id);
  delEventMessage(id);
  delPKMessage(id);
  const auto found = std::find_if(messages.begin(), messages.end(),
                                  [id](const auto& message) { return message && message->messageId == id; });
  if (found != messages.end()) messages.erase(found);
}

// Removing one id with seen = 3 leaves 2; with seen = 0 it stays 0, and an id that is not found
// changes nothing.
void UserMessageData::removeId(IdList& ids, int& seen, int id) {
  const auto kept = std::remove_if(ids.begin(), ids.end(),
                                   [id](const std::string& entry) { return hasIntegerValue(entry, id); });
  // Counted before the erase, which invalidates the iterator.
  const int removed = static_cast<int>(ids.end() - kept);
  ids.erase(kept, ids.end());
  // A count below 0 would show more unread messages than the tab holds.
  if (removed > 0) seen = std::max(0, seen - removed);
}

void UserMessageData::addDailyNotice(const std::string& text) {
  notices.emplace_back(DailyNotice::create(text));
}

// Only looks: the same notice comes back until its shown flag is set.
DailyNotice* UserMessageData::getUnReadDailyNotices() const {
  for (const auto& notice : notices) {
    if (notice && !notice->shown) return notice.get();
  }
  return nullptr;
}
