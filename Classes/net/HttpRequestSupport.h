#pragma once

#include <google/protobuf/repeated_ptr_field.h>

#include <cstdint>
#include <string>

#include "engine/base/Log.h"
#include "net/HttpRequestBase.h"
#include "net/TransportTexts.h"

class Equip;
class UserInfo;
class UserPet;

// What the request classes share: the account's ids in the form the messages
// carry them, the error copy, and the answer parts several answers bring.
class HttpRequestSupport {
 public:
  // The account's user id as the client sends it: its low 32 bits, sign kept.
  static int64_t userId();
  static std::string platformId();

  // When the answer carries an error (even an empty one), copies it into the
  // request's error text, logs it and returns true. An empty error becomes a
  // general text, since callers take an empty error text for success.
  template <class Answer>
  static bool takeError(HttpRequestBase* request, const Answer& answer) {
    if (!answer.has_error()) return false;
    request->setErrorText(answer.error().empty() ? TransportTexts::unexplainedServerError() : answer.error());
    engine::log("server error: %s", answer.error().c_str());
    return true;
  }

  // Merges the snapshot (its empty default when the answer had none) into the account.
  static void applyUserInfo(const UserInfo& info);
  // The equipped pets from the slot list, replacing the account's.
  static void applyEquippedPets(const Equip& slots);
  // Rebuilds the owned pets and gives each pet's actor record the server's values.
  static void readPetList(const google::protobuf::RepeatedPtrField<UserPet>& pets);
};
