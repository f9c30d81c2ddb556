#pragma once

#include <functional>
#include <string>
#include <type_traits>
#include <utility>

#include "Account.h"
#include "Action.h"
#include "ServerText.h"
#include "Storage.h"

// Who a request says it comes from, checked against the session before the
// rule runs: the user id field, the platform id field, or nothing (catalogue
// requests that name nobody).
struct Claim {
  enum class Kind { None, UserId, PlatformId } kind = Kind::None;
  int64_t userId = 0;
  std::string platformId;
  static Claim none() { return {}; }
  static Claim user(int64_t id) { return {Kind::UserId, id, {}}; }
  static Claim platform(std::string id) { return {Kind::PlatformId, 0, std::move(id)}; }
};

namespace typed_action_detail {
template <class T, class = void>
struct HasError : std::false_type {};
template <class T>
struct HasError<T, std::void_t<decltype(std::declval<T&>().set_error(std::string()))>> : std::true_type {};
template <class T, class = void>
struct HasResult : std::false_type {};
template <class T>
struct HasResult<T, std::void_t<decltype(std::declval<T&>().set_result(false))>> : std::true_type {};

template <class Response>
void markFailed(Response& answer, const std::string& text) {
  if constexpr (HasError<Response>::value) {
    answer.set_error(text);
  } else if constexpr (HasResult<Response>::value) {
    answer.set_result(false);
  }
  (void)answer;
  (void)text;
}
}  // namespace typed_action_detail

// An action over one request and one answer type. The handler returns the
// key of the refusal text, or an empty text when the request succeeded; a
// refusal rolls back everything the request changed, and the answer keeps
// whatever the handler filled in beside the error.
template <class Request, class Response>
class TypedAction : public Action {
 public:
  using Handler = std::function<std::string(ActionContext&, const Request&, Response&)>;
  using ClaimOf = std::function<Claim(const Request&)>;

  TypedAction(ClaimOf claim, Handler handler) : claim_(std::move(claim)), handler_(std::move(handler)) {}

  std::unique_ptr<Action::ParsedRequest> parse(const std::string& plain) const override {
    auto parsed = std::make_unique<Parsed>();
    if (!parsed->message.ParseFromString(plain)) return nullptr;
    return parsed;
  }

  Outcome run(ActionContext& context, const Action::ParsedRequest& parsed) const override {
    const Request& request = static_cast<const Parsed&>(parsed).message;
    const std::string refusal = checkClaim(context, claim_(request));
    if (!refusal.empty()) return {errorAnswer(ServerText::get(refusal)), false};
    auto answer = std::make_unique<Response>();
    const std::string error = handler_(context, request, *answer);
    if (!error.empty()) typed_action_detail::markFailed(*answer, ServerText::get(error));
    return {std::move(answer), error.empty()};
  }

  std::unique_ptr<google::protobuf::MessageLite> errorAnswer(const std::string& text) const override {
    auto answer = std::make_unique<Response>();
    typed_action_detail::markFailed(*answer, text);
    return answer;
  }

 private:
  struct Parsed : Action::ParsedRequest {
    Request message;
  };

  static std::string checkClaim(ActionContext& context, const Claim& claim) {
    switch (claim.kind) {
      case Claim::Kind::None:
        return {};
      case Claim::Kind::UserId:
        // The client sends the low 32 bits of its id, sign kept.
        if (context.userId == 0 || static_cast<int32_t>(claim.userId) != static_cast<int32_t>(context.userId))
          return "wrong_user";
        return {};
      case Claim::Kind::PlatformId: {
        SqlRows rows = context.tx.query("SELECT platform_id FROM accounts WHERE id = ?", {context.userId});
        if (rows.empty() || rows[0].text(0) != claim.platformId) return "wrong_user";
        return {};
      }
    }
    return "wrong_user";
  }

  ClaimOf claim_;
  Handler handler_;
};
