/*
 * Runs a request through its stages: find the key, open and parse the body, run the action,
 * complete the answer and seal it. Apart from an unknown action, a failure still yields a sealed
 * error message with status 200. confirmPayment bypasses the envelope and turns the verdict of
 * PaymentOrders into a status and plain text.
 */
#include "RequestDispatcher.h"

#include <cerrno>
#include <cstdlib>

#include "PaymentOrders.h"
#include "ServerLog.h"
#include "SessionStore.h"
#include "net/MessageEnvelope.h"

int64_t RequestDispatcher::parseUserId(const std::string& text) {
  // Eleven characters are just enough for "-2147483648".
  if (text.empty() || text.size() > 11) return -1;
  char* end = nullptr;
  errno = 0;
  const long long value = std::strtoll(text.c_str(), &end, 10);
  if (errno || *end || value < INT32_MIN || value > INT32_MAX) return -1;
  return value;
}

int RequestDispatcher::parsePadding(const std::string& text) {
  if (text.empty()) return 0;
  if (text.size() != 1 || text[0] < '0' || text[0] > '7') return -1;
  return text[0] - '0';
}

RequestDispatcher::Reply RequestDispatcher::dispatch(const std::string& actionName,
                                                     const std::string& weiboIdHeader,
                                                     const std::string& paddingHeader,
                                                     const std::string& body) const {
  Reply reply;
  const Action* action = actions_.find(actionName);
  if (!action) {
    reply.status = 404;
    return reply;
  }
  const int64_t claimedUser = parseUserId(weiboIdHeader);
  const int padding = parsePadding(paddingHeader);

  // Stays the default key unless a session is found, so error answers have a key to be sealed
  // with.
  IdeaKey key = config_.defaultKey;
  std::unique_ptr<google::protobuf::MessageLite> answer;
  const int64_t now = clock_.nowMs();
  auto busy = [&] {
    ServerLog::write("\"%s\" failed in the database; answered busy", actionName.c_str());
    answer = action->errorAnswer(ServerText::get("server_busy"));
  };
  // The key and the body are read beside the writer; only the rule itself
  // takes a turn at writing.
  bool hasSession = false;
  Storage::Outcome outcome = Storage::Outcome::Committed;
  // Actions on the default key skip the lookup, so they run with hasSession false whatever the
  // header says.
  if (!action->usesDefaultKey && claimedUser > 0) {
    outcome = storage_.read([&](StorageTransaction& tx) {
      if (std::optional<IdeaKey> session = SessionStore(tx, now).find(claimedUser)) {
        key = *session;
        hasSession = true;
      }
      return true;
    });
  }
  std::string plain;
  std::unique_ptr<Action::ParsedRequest> request;
  std::vector<std::function<void(StorageTransaction&)>> afterCommit;
  if (outcome != Storage::Outcome::Committed) {
    busy();
  } else if (!hasSession && !action->usesDefaultKey && !action->allowedWithoutSession) {
    answer = action->errorAnswer(ServerText::get("not_logged_in"));
  } else if (padding < 0 || !MessageEnvelope::unseal(body.data(), body.size(), padding, key, plain) ||
             !(request = action->parse(plain))) {
    // The checks run in this order because parse needs the plain text that unseal produces.
    answer = action->errorAnswer(ServerText::get("bad_request"));
  } else {
    outcome = storage_.transact([&](StorageTransaction& tx) {
      // Should this body run again, steps queued by an earlier run must not be carried over.
      afterCommit.clear();
      // A negative or unreadable id reaches the action as 0.
      ActionContext context{tx, now, claimedUser > 0 ? claimedUser : 0, hasSession, config_, &afterCommit};
      Action::Outcome result = action->run(context, *request);
      answer = std::move(result.answer);
      return result.commit;
    });
    // A failed transaction discards the answer the action had built, since it may report changes
    // that were not kept.
    if (outcome == Storage::Outcome::Failed || !answer) {
      busy();
    } else if (outcome == Storage::Outcome::Committed && !afterCommit.empty()) {
      // Tells a read that never began from one that broke off. Only the former is tried again on
      // the writer, because repeating steps could add the same entries to the answer twice.
      bool started = false;
      auto fill = [&](StorageTransaction& tx) {
        started = true;
        for (const auto& step : afterCommit) step(tx);
        return true;
      };
      // Should no reading connection be had, the writer reads it, changing nothing.
      if (storage_.read(fill) != Storage::Outcome::Committed &&
          (started || storage_.transact([&](StorageTransaction& tx) { return fill(tx) && false; }) ==
                          Storage::Outcome::Failed))
        ServerLog::write("\"%s\" was done, but its answer could not be completed", actionName.c_str());
    }
  }
  MessageEnvelope::Sealed sealed = MessageEnvelope::seal(*answer, key);
  reply.body.assign(sealed.body.begin(), sealed.body.end());
  reply.padding = sealed.padding;
  return reply;
}

RequestDispatcher::Reply RequestDispatcher::confirmPayment(const std::string& bookId,
                                                           const std::string& receipt,
                                                           const std::string& signature) const {
  Reply reply;
  switch (
      PaymentOrders::confirm(storage_, config_.paymentSecret, bookId, receipt, signature, clock_.nowMs())) {
    // A repeated notice keeps status 200 like the first, so the provider sees success both times.
    case PaymentOrders::Confirmation::Credited:
      reply.body = "credited";
      break;
    case PaymentOrders::Confirmation::AlreadyCredited:
      reply.body = "already credited";
      break;
    case PaymentOrders::Confirmation::Refused:
      reply.status = 403;
      reply.body = "refused";
      break;
  }
  return reply;
}
